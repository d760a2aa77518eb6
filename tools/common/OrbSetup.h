// Starting the ORB and resolving the fault manager, for the client's commands and the
// collector alike: one set of messages for an -ORB option the ORB refuses and for a target
// that cannot be read or is no fault manager.
#ifndef TOVUFM_TOOLS_COMMON_ORB_SETUP_H
#define TOVUFM_TOOLS_COMMON_ORB_SETUP_H

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TovufmC.h"
#include "tao/ORB.h"

namespace client
{

  /// The caller's mistake, found before any call: an -ORB option the ORB refuses, or a
  /// target that is missing, empty, malformed or nil. The text names it.
  class SetupError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  /// The target answered, but is not a fault manager.
  class TargetError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  /// SetupError unless @a target is an IOR:, corbaloc:, corbaname: or file:// reference.
  void check_target_form (const std::string &target);

  /// Starts an ORB with @a args (argv[0] first). SetupError names an option it refuses,
  /// or the first argument it left (the caller passes it ORB options only).
  CORBA::ORB_var start_orb (std::vector<std::string> args);

  /// Resolves @a target (IOR:, corbaloc:, corbaname: or file://) and narrows it, which may
  /// ask the server (_is_a). SetupError for a reference that cannot be read, TargetError
  /// for one that is no NorthboundFaultManager; a name service or server that cannot be
  /// reached raises its CORBA exception. @a calling is told each operation before it is
  /// made (string_to_object, _is_a), for the message of such a failure.
  Tovufm::NorthboundFaultManager_var
  resolve_manager (CORBA::ORB_ptr orb, const std::string &target,
                   const std::function<void (const char *)> &calling);

  /// A round-trip time-out of @a deadline for the calls of this thread from now on.
  void bound_calls (CORBA::ORB_ptr orb, std::chrono::milliseconds deadline);

} // namespace client

#endif
