// Alarm handling: acknowledge, clear, confirm and their reverses, and the two checks.
#include "Commands.h"
#include "Conditions.h"
#include "Records.h"

namespace client
{
  namespace
  {

    std::string count_text (const Tovufm::LGSeq &csns)
    {
      return std::to_string (csns.length ()) + (csns.length () == 1 ? " alarm" : " alarms");
    }

    void summary (Context &ctx, const char *operation, const Tovufm::LGSeq &csns, CORBA::Long rc)
    {
      ctx.report.json ().set ("alarmCsns", csn_list (csns));
      if (ctx.args.has ("--ne"))
        ctx.report.json ().set ("neText", ctx.args.value ("--ne"));
      ctx.report.line (std::string (operation) + " " + count_text (csns) + ": result "
                       + std::to_string (rc));
    }

    void error_report (Context &ctx, const Tovufm::AlarmOperateErrInfoSeq &errors)
    {
      Value list = records (errors);
      if (errors.length () > 0)
        ctx.report.table (Report::table_of (list, { "errCode", "csnSeq" }, "failed:"));
      ctx.report.json ().set ("errInfos", std::move (list));
    }

    void run_ack (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      if (ctx.args.has ("--ne"))
        {
          const std::string ne = ctx.args.value ("--ne");
          summary (ctx, "acknowledgeNeAlarm", csns, call (ctx, "acknowledgeNeAlarm", [&] {
                     return ctx.manager ()->acknowledgeNeAlarm (ctx.op, csns, ne.c_str ());
                   }));
        }
      else
        {
          summary (ctx, "acknowledgeAlarm", csns, call (ctx, "acknowledgeAlarm", [&] {
                     return ctx.manager ()->acknowledgeAlarm (ctx.op, csns);
                   }));
        }
    }

    void run_unack (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      if (no_alarms_given (ctx, csns))
        return;
      const std::string ne = ctx.args.value ("--ne");
      summary (ctx, "deAcknowledgeNeAlarm", csns, call (ctx, "deAcknowledgeNeAlarm", [&] {
                 return ctx.manager ()->deAcknowledgeNeAlarm (ctx.op, csns, ne.c_str ());
               }));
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

    void run_check_current (Context &ctx)
    {
      run_check (ctx, false);
    }
    void run_check_active (Context &ctx)
    {
      run_check (ctx, true);
    }

    const char *const csn_help =
      "CSNs are separated by spaces or commas; '-' reads them from standard input.";

  } // namespace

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
