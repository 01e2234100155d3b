#pragma once

// Every test program, and every program it starts, finds the Linux
// configuration directory below a temporary directory of that test program's
// own, never the machine's (/var/opt/ConfigData): a user's stored interface
// language or configuration changes no test. The test mains call install()
// first; a base the environment names already (a parent test's) is kept.
namespace PrivateConfigBase {

void install();

} // namespace PrivateConfigBase
