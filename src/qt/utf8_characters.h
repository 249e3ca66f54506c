#pragma once
// The character set of the C library's locale. Xlib writes each window's title for the window
// manager (WM_NAME) in that character set; Qt hands it UTF-8. Under a locale of another set,
// such as the C locale of a login without LANG, Xlib would take the UTF-8 bytes of
// "ザンドリア" for Latin-1 letters, and window managers and tools would show and match
// garbage.

namespace qt {

// Makes the character type of the C library's locale (LC_CTYPE) UTF-8 where it is not, with
// C.UTF-8; the other categories stay. For after the application object, which takes the
// locale from the environment, and before the first window.
void use_utf8_characters();

}  // namespace qt
