// The frame every operation of the peer runs in: injected faults, control
// values, one log line, and a fixture mismatch turned into BAD_PARAM.
#ifndef TOVUFM_PEER_SERVE_H
#define TOVUFM_PEER_SERVE_H

#include <omniORB4/CORBA.h>

#include <string>
#include <type_traits>
#include <utility>

#include "Log.h"
#include "OmniFixture.h"

namespace peer
{

  // Throws the standard system exception of that name ("TRANSIENT"); returns
  // false when the name is not one.
  bool throw_system_exception (const std::string &name, CORBA::ULong minor,
                               CORBA::CompletionStatus completion);

  // Faults armed through PeerControl::failNext, consumed by the next matching call.
  void arm_fault (const std::string &operation, const std::string &exception_name,
                  CORBA::ULong minor, CORBA::CompletionStatus completion);
  void raise_armed_fault (const std::string &operation);

  // A long that asks for a behaviour (peer_fixture::raise_wsid, delay_wsid):
  // raises or waits. Returns true when the value was such a control value, so
  // the caller skips its fixture check.
  bool apply_control_value (CORBA::Long value);

  // A condition string of the form peer_fixture::raise_condition: raises.
  void apply_control_condition (const char *condition);

  std::string describe (const CORBA::SystemException &e);

  // Replaces the "ok" of the current call's log line (or is appended to the
  // exception it raises), e.g. "false: the Any holds another type".
  void note_outcome (std::string note);
  std::string take_outcome_note ();

  inline std::string outcome ()
  {
    std::string note = take_outcome_note ();
    return note.empty () ? std::string ("ok") : note;
  }

  template <class Body> auto serve (const char *operation, Body &&body) -> decltype (body ())
  {
    try
      {
        raise_armed_fault (operation);
        if constexpr (std::is_void_v<decltype (body ())>)
          {
            body ();
            log_line (operation, outcome ());
          }
        else
          {
            auto result = body ();
            std::string line = outcome ();
            if constexpr (std::is_same_v<decltype (result), CORBA::Long>)
              if (log_results () && line == "ok")
                line += " result " + std::to_string (result);
            log_line (operation, line);
            return result;
          }
      }
    catch (const omni_fixture::Mismatch &m)
      {
        take_outcome_note ();
        log_line (operation, "mismatch at " + m.path + ": " + m.detail);
        throw CORBA::BAD_PARAM (peer_fixture::mismatch_minor (m.path), CORBA::COMPLETED_NO);
      }
    catch (const CORBA::SystemException &e)
      {
        const std::string note = take_outcome_note ();
        log_line (operation, "raised " + describe (e) + (note.empty () ? "" : " (" + note + ")"));
        throw;
      }
  }

} // namespace peer

#endif
