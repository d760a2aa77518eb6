/*
 * Supplies what serve needs around an operation: faults armed in advance, faults and delays
 * requested by argument values, and a note for the log line. Armed faults are shared by all
 * threads under a mutex and used up one per call, while the note belongs to the thread running the
 * call. All injected exceptions end in throw_system_exception, which maps a name to a CORBA
 * exception class.
 */
#include "Serve.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace peer
{

  bool throw_system_exception (const std::string &name, CORBA::ULong minor,
                               CORBA::CompletionStatus completion)
  {
// Expands to one test per standard exception, comparing the name with the class name as text;
// falling through all of them means the name is unknown.
#define TOVUFM_PEER_THROW(ex) \
  if (name == #ex) \
    throw CORBA::ex (minor, completion);
    OMNIORB_FOR_EACH_SYS_EXCEPTION (TOVUFM_PEER_THROW)
#undef TOVUFM_PEER_THROW
    return false;
  }

  namespace
  {

    struct ArmedFault
    {
      std::string exception_name;
      CORBA::ULong minor;
      CORBA::CompletionStatus completion;
    };

    std::mutex faults_mutex;
    std::multimap<std::string, ArmedFault> armed_faults; // "" matches any operation

  } // namespace

  void arm_fault (const std::string &operation, const std::string &exception_name,
                  CORBA::ULong minor, CORBA::CompletionStatus completion)
  {
    std::lock_guard<std::mutex> lock (faults_mutex);
    armed_faults.emplace (operation, ArmedFault{ exception_name, minor, completion });
  }

  void raise_armed_fault (const std::string &operation)
  {
    ArmedFault fault;
    {
      std::lock_guard<std::mutex> lock (faults_mutex);
      // A fault for this very operation goes before one armed for any operation.
      auto it = armed_faults.find (operation);
      if (it == armed_faults.end ())
        it = armed_faults.find (std::string ());
      if (it == armed_faults.end ())
        return;
      // Copied and erased under the lock, then thrown after its release, so one armed fault hits
      // exactly one call even when several run at once.
      fault = it->second;
      armed_faults.erase (it);
    }
    throw_system_exception (fault.exception_name, fault.minor, fault.completion);
  }

  bool apply_control_value (CORBA::Long value)
  {
    // The lower bound keeps index inside the exception table. For -100012 the code is 12:
    // exception index 1, completion status 2. A last digit above 2 is no status and raises
    // nothing.
    if (value <= -100000 && value > -100000 - 10 * peer_fixture::kSystemExceptionCount)
      {
        const int code = -(value + 100000);
        const int index = code / 10;
        const int completion = code % 10;
        if (completion <= 2)
          {
            throw_system_exception (peer_fixture::kSystemExceptions[index],
                                    peer_fixture::raised_minor (index),
                                    static_cast<CORBA::CompletionStatus> (completion));
          }
        return false;
      }
    if (value <= -200000 && value > -210000)
      {
        // -200005 waits 50 ms.
        std::this_thread::sleep_for (std::chrono::milliseconds (10 * (-(value + 200000))));
        return true;
      }
    return false;
  }

  void apply_control_condition (const char *condition)
  {
    if (!condition || std::strncmp (condition, "!raise ", 7) != 0)
      return;
    std::istringstream in (condition + 7);
    std::string name;
    // Stays -1 when the text ends after the name, so "!raise TRANSIENT" alone raises nothing.
    int completion = -1;
    in >> name >> completion;
    const int index = peer_fixture::system_exception_index (name);
    if (index >= 0 && completion >= 0 && completion <= 2)
      throw_system_exception (name, peer_fixture::raised_minor (index),
                              static_cast<CORBA::CompletionStatus> (completion));
  }

  namespace
  {
    // One note per thread keeps concurrent calls apart. It must be taken before the call ends, or
    // the next call on the thread would log it.
    thread_local std::string outcome_note;
  }

  void note_outcome (std::string note)
  {
    outcome_note = std::move (note);
  }

  std::string take_outcome_note ()
  {
    std::string note;
    note.swap (outcome_note);
    return note;
  }

  std::string describe (const CORBA::SystemException &e)
  {
    char minor[16];
    std::snprintf (minor, sizeof minor, "0x%08lx", static_cast<unsigned long> (e.minor ()));
    // Indexed by the numeric value of CompletionStatus, so the order must stay YES, NO, MAYBE.
    static const char *const completions[] = { "COMPLETED_YES", "COMPLETED_NO", "COMPLETED_MAYBE" };
    const int c = static_cast<int> (e.completed ());
    return std::string (e._name ()) + " minor " + minor + " "
           + (c >= 0 && c <= 2 ? completions[c] : "?");
  }

} // namespace peer
