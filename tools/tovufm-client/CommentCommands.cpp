// Alarm comments: number1 is the alarm's serial number, number2 a number kept with the
// comment (--number).
#include "Commands.h"
#include "Conditions.h"

namespace client
{
  namespace
  {

    // The checked arguments of a comment command; text stays empty for "comment get", which takes
    // none.
    struct CommentArgs
    {
      CORBA::Long csn = 0;
      CORBA::Long number = 0;
      std::string text;
    };

    // Reads and checks the whole command line before the first call, so a bad number is refused
    // without a connection being made. The word count is exact: an unquoted text such as link down
    // makes three words with the CSN and is refused, not cut short.
    CommentArgs comment_args (const Context &ctx, bool with_text)
    {
      const auto &words = ctx.args.positional;
      const std::size_t wanted = with_text ? 2 : 1;
      if (words.size () != wanted)
        throw UsageError (with_text ? "give the alarm's CSN and the comment text (quote it)"
                                    : "give exactly one alarm CSN");
      CommentArgs c;
      c.csn = parse_long (words[0], "CSN");
      // The fallback goes through parse_long like a typed value, so leaving the option out is the
      // same as --number 0.
      c.number = parse_long (ctx.args.value ("--number", "0"), "--number");
      if (with_text)
        c.text = words[1];
      return c;
    }

    // Records the numbers that were sent, under the names number1 and number2, so the JSON output
    // shows the request next to its result.
    void describe_call (Context &ctx, const CommentArgs &c)
    {
      ctx.report.json ().set ("number1", c.csn);
      ctx.report.json ().set ("number2", c.number);
    }

    // call() connects, logs in and records the result before control comes back here. The output
    // is filled in whatever the result code is, so a refused request still shows its number; an
    // exception skips all of it.
    void run_comment_get (Context &ctx)
    {
      const CommentArgs c = comment_args (ctx, false);
      CORBA::Long number = 0;
      // The String_vars own the strings that the out parameters hand over and free them on return,
      // also when something later throws.
      CORBA::String_var text, author;
      const CORBA::Long rc = call (ctx, "getNBAlarmComment", [&] {
        return ctx.manager ()->getNBAlarmComment (ctx.op, c.csn, c.number, number, text.out (),
                                                  author.out ());
      });
      describe_call (ctx, c);
      Value &doc = ctx.report.json ();
      doc.set ("outNumber", number);
      doc.set ("outText1", text.in ());
      doc.set ("outText2", author.in ());
      // Only the table cells go through printable(); the JSON document above gets the texts as
      // they were received.
      TextTable t;
      t.headers = { "csn", "outNumber", "outText1", "outText2" };
      t.rows.push_back ({ std::to_string (c.csn), std::to_string (number), printable (text.in ()),
                          printable (author.in ()) });
      ctx.report.table (std::move (t));
      ctx.report.line ("getNBAlarmComment: result " + std::to_string (rc));
    }

    // Shared body of add and update, which take the same arguments. The operation name and the
    // call below both hang on the update flag and must stay in step, or the report would name the
    // wrong operation.
    void run_comment_change (Context &ctx, bool update)
    {
      const CommentArgs c = comment_args (ctx, true);
      const char *operation = update ? "updateNBAlarmComment" : "addNBAlarmComment";
      const CORBA::Long rc = call (ctx, operation, [&] {
        return update
                 ? ctx.manager ()->updateNBAlarmComment (ctx.op, c.csn, c.number, c.text.c_str ())
                 : ctx.manager ()->addNBAlarmComment (ctx.op, c.csn, c.number, c.text.c_str ());
      });
      describe_call (ctx, c);
      ctx.report.json ().set ("comment", c.text);
      ctx.report.line (std::string (operation) + " on alarm " + std::to_string (c.csn) + ": result "
                       + std::to_string (rc));
    }

    // Command::run is a plain function pointer that takes only the context, so each command needs
    // a small function that fixes the flag.
    void run_comment_add (Context &ctx)
    {
      run_comment_change (ctx, false);
    }
    void run_comment_update (Context &ctx)
    {
      run_comment_change (ctx, true);
    }

    // repeatable is left at false, so giving --number twice is a UsageError.
    const OptionSpec number_option = { "--number", "N",
                                       "number2: the number kept with the comment (default 0)" };

  } // namespace

  // The option is copied into each entry. All three commands use SessionUse::job, so they run
  // inside an automatic session unless --no-login is given.
  void add_comment_commands (std::vector<Command> &out)
  {
    out.push_back (
      { "comment get",
        "CSN [--number N]",
        "show an alarm's comment (getNBAlarmComment)",
        "outNumber is the number kept with the comment, outText1 its text and outText2 (in the\n"
        "simulator) its author.",
        { number_option },
        SessionUse::job,
        run_comment_get });
    out.push_back ({ "comment add",
                     "CSN TEXT [--number N]",
                     "comment an alarm (addNBAlarmComment)",
                     "",
                     { number_option },
                     SessionUse::job,
                     run_comment_add });
    out.push_back ({ "comment update",
                     "CSN TEXT [--number N]",
                     "replace an alarm's comment (updateNBAlarmComment)",
                     "",
                     { number_option },
                     SessionUse::job,
                     run_comment_update });
  }

} // namespace client
