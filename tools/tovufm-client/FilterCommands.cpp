// Filter conditions: list them (queryFiltrateCondition) and add, modify or delete them
// (filtrateConditionOperation).
#include <cctype>

#include "Commands.h"
#include "Conditions.h"
#include "Records.h"

namespace client
{
  namespace
  {

    // "name=v1|v2; name2=v3" for a table cell.
    std::string rule_text (const Value &rules)
    {
      // Two Params, A with values 1 and 2 and B with value 3, give "A=1|2; B=3"; a Param without
      // values ends at its "=". Each rule item must carry both "name" and "value", since the
      // results of both lookups are used directly.
      std::string out;
      for (const Value &p : rules.items ())
        {
          // After one Param the text holds at least "=", so a non-empty out means that another
          // Param came before.
          if (!out.empty ())
            out += "; ";
          out += printable (p.find ("name")->text ()) + "=";
          // A flag is needed here because out already holds the name when the first value is
          // added.
          bool first = true;
          for (const Value &v : p.find ("value")->items ())
            {
              out += (first ? "" : "|") + printable (v.text ());
              first = false;
            }
        }
      return out;
    }

    bool filter_cell (const Value &condition, const std::string &column, std::string &text)
    {
      const Value *cell = condition.find (column);
      text = !cell ? "" : column == "FilterRule" ? rule_text (*cell) : cell_text (*cell);
      return true;
    }

    void run_filter_list (Context &ctx)
    {
      // Stray words are refused before the server is called, and the first one is quoted in the
      // message.
      if (!ctx.args.positional.empty ())
        throw UsageError ("filter list takes options only ('" + ctx.args.positional[0] + "')");
      // The default "0" goes through the same parser as a typed value.
      const CORBA::Char code =
        static_cast<CORBA::Char> (parse_char (ctx.args.value ("--code", "0"), "--code"));
      // A CORBA sequence does not grow on indexing, so its length is set before the loop. Without
      // --name it goes out with length 0.
      Tovufm::StrSeq names;
      const auto wanted = ctx.args.list ("--name");
      names.length (static_cast<CORBA::ULong> (wanted.size ()));
      for (std::size_t i = 0; i < wanted.size (); ++i)
        names[static_cast<CORBA::ULong> (i)] = wanted[i].c_str ();
      // The _var owns the sequence returned through out() and frees it when the function ends,
      // also by an exception.
      Tovufm::FilterCondSeq_var conditions;
      call (ctx, "queryFiltrateCondition", [&] {
        return ctx.manager ()->queryFiltrateCondition (ctx.op, code, names, conditions.out ());
      });
      // begin fixes the list name, the columns and the cell hook, so it comes before the first
      // add; end closes the list, even one with no records.
      ctx.report.begin ({ "filterConds", { "FilterID", "FilterRule" }, "", filter_cell });
      for (CORBA::ULong i = 0; i < conditions->length (); ++i)
        ctx.report.add (to_value (conditions[i]));
      ctx.report.end ();
    }

    void run_filter_set (Context &ctx)
    {
      const auto &words = ctx.args.positional;
      if (words.empty ())
        throw UsageError ("filter set needs add, modify or delete, then one or more FILTER IDs");
      // The word is checked even when --operation replaces its number, so one of the three must be
      // given in either case.
      CORBA::Long number = 0;
      if (words[0] == "add")
        number = 1;
      else if (words[0] == "modify")
        number = 2;
      else if (words[0] == "delete")
        number = 3;
      else
        throw UsageError ("filter set: '" + words[0] + "' is not add, modify or delete");
      // "add 7 --operation 9" sends 9, while the result line further down still says "add".
      if (ctx.args.has ("--operation"))
        number = parse_long (ctx.args.value ("--operation"), "--operation");
      if (words.size () < 2)
        throw UsageError ("filter set " + words[0] + " needs one or more FILTER IDs");

      // Every condition gets the same rule: the --param options in order.
      Tovufm::SeqParamList rule;
      // An element stays whole here because its commas separate the values of one Param; they are
      // split after the "=".
      const auto params = ctx.args.values ("--param");
      rule.length (static_cast<CORBA::ULong> (params.size ()));
      for (std::size_t i = 0; i < params.size (); ++i)
        {
          // The first "=" divides name and value, so "A=b=c" is name A with value "b=c". A missing
          // "=" or an empty name is a usage error.
          const std::size_t eq = params[i].find ('=');
          if (eq == std::string::npos || eq == 0)
            throw UsageError ("--param: '" + params[i] + "' is not NAME=VALUE[,VALUE...]");
          Tovufm::Param &p = rule[static_cast<CORBA::ULong> (i)];
          p.name = params[i].substr (0, eq).c_str ();
          const std::string list = params[i].substr (eq + 1);
          // "A=1,2" gives two values. "A=" gives a Param with no values and skips split_items.
          const auto values =
            list.empty () ? std::vector<std::string> () : split_items (list, "--param");
          p.value.length (static_cast<CORBA::ULong> (values.size ()));
          for (std::size_t v = 0; v < values.size (); ++v)
            p.value[static_cast<CORBA::ULong> (v)] = values[v].c_str ();
        }
      Tovufm::FilterCondSeq conditions;
      // Word 0 is the action, so the IDs start at word 1 and land one place lower: "add 5 6" makes
      // two conditions, with FilterID 5 at index 0.
      conditions.length (static_cast<CORBA::ULong> (words.size () - 1));
      for (std::size_t i = 1; i < words.size (); ++i)
        {
          conditions[static_cast<CORBA::ULong> (i - 1)].FilterID =
            parse_long (words[i], "FILTER ID");
          // Assigning a sequence copies its contents, so the conditions do not share one rule. A
          // delete carries the --param rule too, if one is given.
          conditions[static_cast<CORBA::ULong> (i - 1)].FilterRule = rule;
        }
      Tovufm::stCommonFailInfoSeq_var failures;
      const CORBA::Long rc = call (ctx, "filtrateConditionOperation", [&] {
        return ctx.manager ()->filtrateConditionOperation (ctx.op, number, conditions,
                                                           failures.out ());
      });
      // The JSON is filled after the call has returned, and number is the value really sent,
      // including one from --operation.
      ctx.report.json ().set ("number", number);
      ctx.report.json ().set ("filterConds", records (conditions));
      Value list = records (failures.in ());
      ctx.report.line ("filtrateConditionOperation " + words[0] + " of "
                       + std::to_string (conditions.length ()) + " conditions: result "
                       + std::to_string (rc));
      // The table reads list, so it has to be made before list is moved into the JSON below.
      // Without failures there is no table, but failInfos is still set, as an empty list.
      if (failures->length () > 0)
        ctx.report.table (Report::table_of (list, { "reason", "strObject" }, "failed:"));
      ctx.report.json ().set ("failInfos", std::move (list));
    }

  } // namespace

  void add_filter_commands (std::vector<Command> &out)
  {
    out.push_back (
      { "filter list",
        "[--name NAME...] [--code C]",
        "list filter conditions (queryFiltrateCondition)",
        "--name sends the names as texts (simulator: conditions with a Param of a listed name).",
        { { "--name", "NAME,...", "texts: parameter names to select by", true },
          { "--code", "C", "code (default 0)" } },
        SessionUse::job,
        run_filter_list,
        Command::records });
    // Nothing is passed after the handler here, whereas filter list passes Command::records: this
    // command reports a result line and JSON fields and does not stream records through begin, add
    // and end.
    out.push_back (
      { "filter set",
        "add|modify|delete FILTERID... [--param NAME=V,...]",
        "add, modify or delete filter conditions (filtrateConditionOperation)",
        "add, modify and delete send number 1, 2 and 3 (--operation N sends another); every\n"
        "condition gets the rule made of the --param options.",
        { { "--param", "NAME=V,...", "a Param of the FilterRule (repeat for more)", true },
          { "--operation", "N", "the number to send instead of 1, 2 or 3" } },
        SessionUse::job,
        run_filter_set });
  }

} // namespace client
