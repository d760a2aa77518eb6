// Alarm handling: acknowledge, clear, confirm and their reverses, and the two checks.
#include "Commands.h"
#include "Conditions.h"
#include "Codes.h"
#include "Records.h"

namespace client
{
  namespace
  {

    // One alarm gives "1 alarm"; other counts, 0 included, take the plural.
    std::string count_text (const Tovufm::LGSeq &csns)
    {
      return std::to_string (csns.length ()) + (csns.length () == 1 ? " alarm" : " alarms");
    }

    // Common ending of the handlers here: it records the serial numbers and prints the result
    // line. The handlers pass rc from a finished call, so when the call throws, nothing of this is
    // reported.
    void summary (Context &ctx, const char *operation, const Tovufm::LGSeq &csns, CORBA::Long rc)
    {
      ctx.report.json ().set ("alarmCsns", csn_list (csns));
      // neText appears in the JSON only when --ne was given. An unack without it sends an empty
      // name and leaves the key out.
      if (ctx.args.has ("--ne"))
        ctx.report.json ().set ("neText", ctx.args.value ("--ne"));
      ctx.report.line (std::string (operation) + " " + count_text (csns) + ": result "
                       + std::to_string (rc));
    }

    struct Refusal
    {
      CORBA::Long csn;
      std::string reason;
    };

    // Each alarm that failed and why: a table "failed:" (csn, reason), "failedAlarms" in the
    // document, and the same after the operation's result in the failure message.
    void report_refusals (Context &ctx, const std::vector<Refusal> &refusals)
    {
      Value list = Value::array ();
      std::string detail;
      for (const auto &r : refusals)
        {
          Value &item = list.push (Value::object ());
          item.set ("csn", r.csn);
          item.set ("reason", r.reason);
          detail += (detail.empty () ? ": " : "; ") + std::to_string (r.csn) + " " + r.reason;
        }
      if (!refusals.empty ())
        {
          ctx.report.table (Report::table_of (list, { "csn", "reason" }, "failed:"));
          ctx.report.failure_detail (detail);
        }
      ctx.report.json ().set ("failedAlarms", std::move (list));
    }

    void error_report (Context &ctx, const Tovufm::AlarmOperateErrInfoSeq &errors)
    {
      ctx.report.json ().set ("errInfos", records (errors));
      std::vector<Refusal> refusals;
      for (CORBA::ULong i = 0; i < errors.length (); ++i)
        for (CORBA::ULong j = 0; j < errors[i].csnSeq.length (); ++j)
          {
            const std::string name = name_of (alarm_error_codes (), errors[i].errCode);
            refusals.push_back (
              { errors[i].csnSeq[j],
                name.empty () ? "error " + std::to_string (errors[i].errCode) : name });
          }
      report_refusals (ctx, refusals);
    }

    // (De)acknowledging returns only the number of alarms refused: the alarms' records, read
    // after a failure, tell which. Unknown alarms and those of another element are certain;
    // an alarm found in the state asked for was so already, or got there by this call:
    // when the count leaves that open, the reason says so.
    void explain_acknowledgement (Context &ctx, const Tovufm::LGSeq &csns, CORBA::Long rc,
                                  bool acknowledging)
    {
      if (rc <= 0)
        return;
      Tovufm::AlmRecordSeq_var found;
      call (
        ctx, "getAlmsByCsns",
        [&] { return ctx.manager ()->getAlmsByCsns (ctx.op, csns, found.out ()); },
        ResultMeaning::count);
      const std::string ne = ctx.args.value ("--ne");
      std::vector<Refusal> refusals;
      std::vector<CORBA::Long> in_state;
      for (CORBA::ULong i = 0; i < csns.length (); ++i)
        {
          const Tovufm::AlmRecord *record = nullptr;
          for (CORBA::ULong j = 0; j < found->length () && !record; ++j)
            if (found[j].Csn == csns[i])
              record = &found[j];
          if (!record)
            refusals.push_back ({ csns[i], "no such alarm" });
          else if (!ne.empty () && ne != static_cast<const char *> (record->NE.NEFdn))
            refusals.push_back ({ csns[i], "on another element" });
          else if ((record->Confirm == '1') == acknowledging)
            in_state.push_back (csns[i]);
        }
      const long already = rc - static_cast<long> (refusals.size ());
      const std::string state = acknowledging ? "acknowledged" : "unacknowledged";
      if (already > 0)
        for (const CORBA::Long csn : in_state)
          refusals.push_back ({ csn, already >= static_cast<long> (in_state.size ())
                                       ? "already " + state
                                       : state + " (" + std::to_string (already) + " of "
                                           + std::to_string (in_state.size ())
                                           + " such were so already)" });
      report_refusals (ctx, refusals);
    }

    void run_ack (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      if (ctx.args.has ("--ne"))
        {
          const std::string ne = ctx.args.value ("--ne");
          const CORBA::Long rc = call (ctx, "acknowledgeNeAlarm", [&] {
            return ctx.manager ()->acknowledgeNeAlarm (ctx.op, csns, ne.c_str ());
          });
          summary (ctx, "acknowledgeNeAlarm", csns, rc);
          explain_acknowledgement (ctx, csns, rc, true);
        }
      else
        {
          const CORBA::Long rc = call (ctx, "acknowledgeAlarm", [&] {
            return ctx.manager ()->acknowledgeAlarm (ctx.op, csns);
          });
          summary (ctx, "acknowledgeAlarm", csns, rc);
          explain_acknowledgement (ctx, csns, rc, true);
        }
    }

    void run_unack (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      const std::string ne = ctx.args.value ("--ne");
      const CORBA::Long rc = call (ctx, "deAcknowledgeNeAlarm", [&] {
        return ctx.manager ()->deAcknowledgeNeAlarm (ctx.op, csns, ne.c_str ());
      });
      summary (ctx, "deAcknowledgeNeAlarm", csns, rc);
      explain_acknowledgement (ctx, csns, rc, false);
    }

    void run_clear (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      Tovufm::AlarmOperateErrInfoSeq_var errors;
      if (ctx.args.has ("--ne"))
        {
          const std::string ne = ctx.args.value ("--ne");
          summary (ctx, "clearNeAlarm", csns, call (ctx, "clearNeAlarm", [&] {
                     return ctx.manager ()->clearNeAlarm (ctx.op, csns, ne.c_str (), errors.out ());
                   }));
        }
      else
        {
          summary (ctx, "clearAlarm", csns, call (ctx, "clearAlarm", [&] {
                     return ctx.manager ()->clearAlarm (ctx.op, csns, errors.out ());
                   }));
        }
      error_report (ctx, errors.in ());
    }

    void run_confirm (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      Tovufm::AlarmOperateErrInfoSeq_var errors;
      summary (ctx, "confirmAlarm", csns, call (ctx, "confirmAlarm", [&] {
                 return ctx.manager ()->confirmAlarm (ctx.op, csns, errors.out ());
               }));
      error_report (ctx, errors.in ());
    }

    void run_unconfirm (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      Tovufm::AlarmOperateErrInfoSeq_var errors;
      summary (ctx, "unConfirmAlarm", csns, call (ctx, "unConfirmAlarm", [&] {
                 return ctx.manager ()->unConfirmAlarm (ctx.op, csns, errors.out ());
               }));
      error_report (ctx, errors.in ());
    }

    void run_check (Context &ctx, bool active)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      const std::string ne = ctx.args.value ("--ne");
      Tovufm::FailReasonSeq_var reasons;
      const char *operation = active ? "checkActiveNeAlarm" : "checkCurrentNeAlarm";
      const CORBA::Long rc = call (ctx, operation, [&] {
        return active
                 ? ctx.manager ()->checkActiveNeAlarm (ctx.op, csns, ne.c_str (), reasons.out ())
                 : ctx.manager ()->checkCurrentNeAlarm (ctx.op, csns, ne.c_str (), reasons.out ());
      });
      summary (ctx, operation, csns, rc);
      ctx.report.line (active ? "not active:" : "not current:");
      ctx.report.begin ({ "failReasons", { "csn", "errorCode" }, "csn" });
      for (CORBA::ULong i = 0; i < reasons->length (); ++i)
        ctx.report.add (to_value (reasons[i]));
      ctx.report.end ();
    }

    // A handler takes just the Context, so these two wrappers supply the flag for run_check.
    void run_check_current (Context &ctx)
    {
      run_check (ctx, false);
    }
    void run_check_active (Context &ctx)
    {
      run_check (ctx, true);
    }

    // Shared by the commands below except unack, whose details explain the missing --ne instead.
    const char *const csn_help =
      "CSNs are separated by spaces or commas; '-' reads them from standard input.";

  } // namespace

  // The order here is the order in which the help, man page and completion list these commands.
  void add_handling_commands (std::vector<Command> &out)
  {
    out.push_back ({ "ack",
                     "CSN... [--ne NEFDN]",
                     "acknowledge alarms (acknowledgeAlarm, acknowledgeNeAlarm)",
                     csn_help,
                     { ne_option },
                     SessionUse::job,
                     run_ack });
    out.push_back ({ "unack",
                     "CSN... [--ne NEFDN]",
                     "undo acknowledgements (deAcknowledgeNeAlarm)",
                     "Without --ne the element name (neText) is sent empty.",
                     { ne_option },
                     SessionUse::job,
                     run_unack });
    out.push_back ({ "clear",
                     "CSN... [--ne NEFDN]",
                     "clear alarms (clearAlarm, clearNeAlarm)",
                     csn_help,
                     { ne_option },
                     SessionUse::job,
                     run_clear });
    // The empty braces are the option list: confirm and unconfirm act on serial numbers alone.
    out.push_back ({ "confirm",
                     "CSN...",
                     "confirm alarms (confirmAlarm)",
                     csn_help,
                     {},
                     SessionUse::job,
                     run_confirm });
    out.push_back ({ "unconfirm",
                     "CSN...",
                     "undo confirmations (unConfirmAlarm)",
                     csn_help,
                     {},
                     SessionUse::job,
                     run_unconfirm });
    // The two check commands must stay next to each other, because first_words in Help.cpp drops a
    // repeated group word only when it directly follows its twin.
    out.push_back ({ "check current",
                     "CSN... [--ne NEFDN]",
                     "list the alarms that are not current (checkCurrentNeAlarm)",
                     csn_help,
                     { ne_option },
                     SessionUse::job,
                     run_check_current,
                     Command::records_with_ids });
    out.push_back ({ "check active",
                     "CSN... [--ne NEFDN]",
                     "list the alarms that are not active (checkActiveNeAlarm)",
                     csn_help,
                     { ne_option },
                     SessionUse::job,
                     run_check_active,
                     Command::records_with_ids });
  }

} // namespace client
