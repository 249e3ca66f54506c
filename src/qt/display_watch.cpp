#include "qt/display_watch.h"

#include <glib.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

namespace qt {

namespace {

// GLib's source with the watch it belongs to.
struct WatchSource {
  GSource source;
  const DisplayWatch* watch;
};

const DisplayWatch& watch_of(GSource* source) {
  return *reinterpret_cast<WatchSource*>(source)->watch;
}

gboolean lost_now(GSource* source, gint* timeout) {
  *timeout = -1;
  return watch_of(source).lost();
}

gboolean lost_after_poll(GSource* source) {
  return watch_of(source).lost();
}

gboolean run_on_lost(GSource* source, GSourceFunc, gpointer) {
  watch_of(source).run_on_lost();
  return G_SOURCE_CONTINUE;
}

GSourceFuncs watch_functions = {lost_now, lost_after_poll, run_on_lost, nullptr, nullptr, nullptr};

}  // namespace

std::function<bool()> x11_loss_check() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return [] { return false; };
  return [connection] { return xcb_connection_has_error(connection) != 0; };
}

DisplayWatch::DisplayWatch(std::function<bool()> lost, std::function<void()> on_lost)
    : lost_(std::move(lost)), on_lost_(std::move(on_lost)) {
  source_ = g_source_new(&watch_functions, sizeof(WatchSource));
  reinterpret_cast<WatchSource*>(source_)->watch = this;
  // Above Qt's sources, which run at GLib's default priority.
  g_source_set_priority(source_, G_PRIORITY_HIGH);
  // The main context, the one Qt's event dispatcher of the UI thread runs.
  g_source_attach(source_, g_main_context_default());
}

DisplayWatch::~DisplayWatch() {
  g_source_destroy(source_);
  g_source_unref(source_);
}

}  // namespace qt
