/*
 * Takes a program from its -ORB options and a target string to a narrowed fault manager reference.
 * start_orb comes first, since resolve_manager and bound_calls both need its ORB. Mistakes in the
 * options or the target become SetupError and a wrong kind of object becomes TargetError, while
 * other CORBA exceptions pass through to the caller. check_target_form needs no ORB and is not
 * called by resolve_manager, so a caller who wants that test makes it separately.
 */
#include "OrbSetup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "CorbaFailure.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/Messaging/Messaging.h"
#include "tao/SystemException.h"

namespace client
{
  namespace
  {

    // Only s is lowered, so prefix must be given in lower case: "IOR:" matches "ior:", but a
    // prefix "IOR:" would match nothing.
    bool starts_with_nocase (const std::string &s, const char *prefix)
    {
      const std::size_t n = std::strlen (prefix);
      if (s.size () < n)
        return false;
      for (std::size_t i = 0; i < n; ++i)
        if (std::tolower (static_cast<unsigned char> (s[i])) != prefix[i])
          return false;
      return true;
    }

    // A long reference is cut for messages: the start tells which one it was.
    std::string shortened (const std::string &target)
    {
      return target.size () <= 48 ? target : target.substr (0, 45) + "...";
    }

    // A file:// target names a file the ORB reads; one that is missing or unreadable is said
    // so plainly, with the system's reason.
    void check_reference_file (const std::string &target)
    {
      if (!starts_with_nocase (target, "file://"))
        return;
      const std::string path = target.substr (7);
      const int fd = ::open (path.c_str (), O_RDONLY | O_CLOEXEC);
      char first = 0;
      // Opening alone does not prove that the file can be read: a directory opens for reading, and
      // only read fails on it. One byte is enough to tell an error (-1) from an empty file (0).
      const ssize_t n = fd < 0 ? -1 : ::read (fd, &first, 1);
      // Saved before close, which may overwrite errno.
      const int error = errno;
      if (fd >= 0)
        ::close (fd);
      if (n < 0)
        throw SetupError ("cannot read the IOR file " + path + ": " + std::strerror (error));
      if (n == 0)
        throw SetupError ("the IOR file " + path + " is empty");
    }

  } // namespace

  void check_target_form (const std::string &target)
  {
    if (!starts_with_nocase (target, "ior:") && !starts_with_nocase (target, "corbaloc:")
        && !starts_with_nocase (target, "corbaname:") && !starts_with_nocase (target, "file://"))
      throw SetupError ("malformed target '" + shortened (target)
                        + "': expected IOR:, corbaloc:, corbaname: or file://");
  }

  CORBA::ORB_var start_orb (std::vector<std::string> args)
  {
    // argv points into the strings of args, the function's own copy, so args must stay alive and
    // unchanged while argv is in use.
    std::vector<char *> argv;
    for (auto &a : args)
      argv.push_back (&a[0]);
    // The closing null pointer follows the argv convention and is not counted in argc.
    argv.push_back (nullptr);
    int argc = static_cast<int> (args.size ());
    CORBA::ORB_var orb;
    try
      {
        orb = CORBA::ORB_init (argc, argv.data ());
      }
    catch (const CORBA::BAD_PARAM &e)
      {
        const std::string where = e._tao_where ();
        if (where.empty ())
          throw SetupError ("an -ORB option is unknown, lacks its value or has one out of range");
        throw SetupError ("ORB option '" + where + "': unknown, without its value or out of range");
      }
    // ORB_init leaves what it does not know.
    if (argc > 1)
      {
        // ORB_init removes the options it consumed and lowers argc, so argv[1] is now the first
        // one left over. The ORB already exists and is destroyed before the throw.
        const std::string left = argv[1];
        orb->destroy ();
        throw SetupError ("not an ORB option: " + left);
      }
    return orb;
  }

  Tovufm::NorthboundFaultManager_var
  resolve_manager (CORBA::ORB_ptr orb, const std::string &target,
                   const std::function<void (const char *)> &calling)
  {
    // Done before calling is told of any operation, because a bad file is reported without a CORBA
    // call.
    check_reference_file (target);
    calling ("string_to_object");
    CORBA::Object_var object;
    try
      {
        object = orb->string_to_object (target.c_str ());
      }
    catch (const CORBA::SystemException &e)
      {
        // A reference that cannot be read is the caller's mistake; a name service that cannot
        // be reached or does not know the name is a CORBA failure like any other.
        const bool malformed = e.completed () == CORBA::COMPLETED_NO
                               && (dynamic_cast<const CORBA::BAD_PARAM *> (&e)
                                   || dynamic_cast<const CORBA::INV_OBJREF *> (&e));
        if (malformed)
          throw SetupError ("malformed target '" + shortened (target)
                            + "': " + reason_and_facts (e));
        throw;
      }
    // Narrowing a nil reference gives nil again, so without this test the target would be reported
    // as the wrong type of object.
    if (CORBA::is_nil (object.in ()))
      throw SetupError ("the target '" + shortened (target) + "' is a nil reference");
    calling ("_is_a"); // the request narrowing may send
    Tovufm::NorthboundFaultManager_var manager =
      Tovufm::NorthboundFaultManager::_narrow (object.in ());
    if (CORBA::is_nil (manager.in ()))
      throw TargetError ("the target '" + shortened (target) + "' is not a "
                         + "NorthboundFaultManager (IDL:Tovufm/NorthboundFaultManager:1.0)");
    return manager;
  }

  void bound_calls (CORBA::ORB_ptr orb, std::chrono::milliseconds deadline)
  {
    CORBA::Object_var object = orb->resolve_initial_references ("PolicyCurrent");
    CORBA::PolicyCurrent_var current = CORBA::PolicyCurrent::_narrow (object.in ());
    CORBA::Any value;
    // A deadline of 5000 ms becomes 50000000 units, which is 5 s. TimeT is unsigned, so the
    // deadline must not be negative.
    value <<= static_cast<TimeBase::TimeT> (deadline.count ()) * 10000; // in units of 100 ns
    CORBA::PolicyList policies (1);
    policies.length (1);
    policies[0] = orb->create_policy (Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE, value);
    // ADD_OVERRIDE leaves the thread's other policy overrides in place and replaces an earlier
    // time-out.
    current->set_policy_overrides (policies, CORBA::ADD_OVERRIDE);
  }

} // namespace client
