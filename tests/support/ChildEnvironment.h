// The environment a test hands to a program it starts: its own, without the TOVUFM_
// variables (so nothing set around the test run reaches the program), plus the test's own.
#ifndef TOVUFM_TESTS_SUPPORT_CHILD_ENVIRONMENT_H
#define TOVUFM_TESTS_SUPPORT_CHILD_ENVIRONMENT_H

#include <map>
#include <string>
#include <vector>

/// "NAME=VALUE" strings: this process's environment without the variables whose names
/// begin with TOVUFM_, followed by those of @a extra.
std::vector<std::string> child_environment (const std::map<std::string, std::string> &extra);

#endif
