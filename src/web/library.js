// The calls the game's WebAssembly makes into the page: each hands its arguments, as numbers and
// strings, to the page's object `Page` (page.js), which owns the document. The two that wait
// (for the next input, for a picture to be decoded) suspend the game's code meanwhile.

mergeInto(LibraryManager.library, {
  web_make_window: function (name, caption, width, height, background, fontHeight, fontStyle) {
    return Page.makeWindow(UTF8ToString(name), UTF8ToString(caption), width, height, background,
                           fontHeight, fontStyle);
  },
  web_make_control: function (kind, parent, name, left, top, width, height, shown) {
    return Page.makeControl(UTF8ToString(kind), parent, UTF8ToString(name), left, top, width,
                            height, shown !== 0);
  },
  web_place: function (id, left, top, width, height) {
    Page.place(id, left, top, width, height);
  },
  web_show: function (id, shown) {
    Page.show(id, shown !== 0);
  },
  web_set_text: function (id, text) {
    Page.setText(id, UTF8ToString(text));
  },
  web_set_accessible_name: function (id, text) {
    Page.setAccessibleName(id, UTF8ToString(text));
  },
  web_set_hint: function (id, text) {
    Page.setHint(id, UTF8ToString(text));
  },
  web_label_style: function (id, background, color, height, style, wrap, centred) {
    Page.labelStyle(id, background, color, height, style, wrap !== 0, centred !== 0);
  },
  web_set_colors: function (id, background, color) {
    Page.setColors(id, background, color);
  },
  web_button_style: function (id, height, style, glyph, tabStop) {
    Page.buttonStyle(id, height, style, UTF8ToString(glyph), tabStop !== 0);
  },
  web_group_style: function (id, background, flat) {
    Page.groupStyle(id, background, flat !== 0);
  },
  web_gauge: function (id, fore, back, percent, value, maximum) {
    Page.gauge(id, fore, back, percent, value, maximum);
  },
  web_picture_style: function (id, stretch) {
    Page.pictureStyle(id, stretch !== 0);
  },
  web_canvas_blank: function (id, width, height) {
    Page.canvasBlank(id, width, height);
  },
  web_canvas_clear: function (id) {
    Page.canvasClear(id);
  },
  web_canvas_rectangle: function (id, left, top, right, bottom, brush, pen, penWidth) {
    Page.canvasRectangle(id, left, top, right, bottom, brush, pen, penWidth);
  },
  web_canvas_line: function (id, x0, y0, x1, y1, pen, penWidth) {
    Page.canvasLine(id, x0, y0, x1, y1, pen, penWidth);
  },
  web_canvas_text: function (id, x, y, text, height, style, color, brush) {
    Page.canvasText(id, x, y, UTF8ToString(text), height, style, color, brush);
  },
  web_canvas_copy: function (id, left, top, right, bottom, source, sLeft, sTop, sRight, sBottom) {
    Page.canvasCopy(id, left, top, right, bottom, source, sLeft, sTop, sRight, sBottom);
  },
  web_canvas_load: function (id, path) {
    var file = UTF8ToString(path);
    return Asyncify.handleSleep(function (wakeUp) {
      Page.canvasLoad(id, file, function (ok) { wakeUp(ok ? 1 : 0); });
    });
  },
  web_announce: function (text) {
    Page.announce(UTF8ToString(text));
  },
  web_show_question: function (caption, text, yes, no) {
    Page.showQuestion(UTF8ToString(caption), UTF8ToString(text), UTF8ToString(yes),
                      UTF8ToString(no));
  },
  web_show_message: function (caption, text, error) {
    Page.showMessage(UTF8ToString(caption), UTF8ToString(text), error !== 0);
  },
  web_hide_box: function () {
    Page.hideBox();
  },
  web_set_title: function (text) {
    Page.setTitle(UTF8ToString(text));
  },
  web_next_input: function (boxOpen, timeout) {
    return Asyncify.handleSleep(function (wakeUp) {
      Page.nextInput(boxOpen !== 0, timeout, function (line) { wakeUp(allocateUTF8(line)); });
    });
  },
  web_speed: function () {
    return Page.shiftHeld() ? 8 : 1;
  },
  web_wave_open: function (path) {
    return Page.waveOpen(UTF8ToString(path));
  },
  web_wave_play: function (wave) {
    Page.wavePlay(wave);
  },
  web_wave_release: function (wave) {
    Page.waveRelease(wave);
  },
  web_music_open: function (path) {
    return Page.musicOpen(UTF8ToString(path)) ? 1 : 0;
  },
  web_music_play: function () {
    Page.musicPlay();
  },
  web_music_stop: function () {
    Page.musicStop();
  },
  web_music_close: function () {
    Page.musicClose();
  },
  web_started: function (tables) {
    Page.started(UTF8ToString(tables));
  },
  web_persist: function () {
    Page.persist();
  },
  web_note: function (line) {
    Page.note(UTF8ToString(line));
  },
});
