#pragma once

// The toolkit keeps its sockets and locks in a private runtime directory and
// warns at every start when the session names none (a console login, a
// container, a shell under sudo). The programs set one up before their
// application object, as the toolkit would, without the warning.
namespace RuntimeDir {

// When XDG_RUNTIME_DIR is unset on Linux: creates TMP/runtime-UID, private to
// the user, and names it there. Leaves everything as it is when that
// directory exists but belongs to another user.
void ensure();

} // namespace RuntimeDir
