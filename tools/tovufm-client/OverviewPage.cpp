// tovufm(7): what a program using the library needs to know beside the API. The code
// tables are the ones the client and the collector name codes with.
#include "Codes.h"
#include "Help.h"

#ifndef TOVUFM_CLIENT_VERSION
// Used when the build defines no version, so that the page can still be made; the text ends up in
// the .TH line.
#define TOVUFM_CLIENT_VERSION "unknown"
#endif

namespace client
{
  namespace
  {

    // Plain prose without roff requests: write_overview_page passes it through roff_text, so
    // markup put in here would not be written as markup. The same holds for the two texts below.
    const char *const threads_text =
      "The stubs may be called from any number of threads at once, on one reference or on "
      "several. Connections are kept per server address: a call takes an idle one or opens a "
      "new one when all are busy, so calls from several threads run side by side; up to 8 idle "
      "connections per address are kept. A program that serves an AlarmConsumer has a thread "
      "per client connection, which reads a request, runs the upcall and writes the reply, "
      "whether or not a thread is in ORB::run (); an upcall may call out. Each call waits on "
      "the thread that made it; TAO::abandon_calls () (tao/Call_Abandon.h), which a signal "
      "handler may call, gives up every call waiting for its reply at once and refuses new "
      "ones until TAO::resume_calls ().";

    // The defaults and limits in this text are typed in, not taken from the code that applies
    // them, so a changed default has to be changed here as well.
    const char *const timeouts_text =
      "The library waits for a reply as long as it takes unless a round-trip time-out is set, "
      "as TAO does: -ORBRoundTripTimeout MS for the ORB (default 0, no limit), or "
      "Messaging::RelativeRoundtripTimeoutPolicy through ORB::create_policy on a reference "
      "(_set_policy_overrides), a thread (\"PolicyCurrent\") or the ORB (\"ORBPolicyManager\"), "
      "the most specific winning. A call that runs out gets CORBA::TIMEOUT. Connecting waits at "
      "most -ORBConnectTimeout MS for each address (default 10000), within the round-trip "
      "time-out when one is set; the TLS handshake is part of connecting. tovufm-client sets "
      "30 s for each call unless --timeout or its own -ORB options say otherwise, and 2 s for "
      "each goodbye after a signal.";

    // The steps stand in the order a program must take them, because the goodbyes are calls and
    // need an ORB that still makes calls. Keep that order when editing.
    const char *const shutdown_text =
      "A consumer of pushed alarms ends in this order: stop serving (leave the loop of "
      "ORB::run with a time slice, or have a servant call ORB::shutdown (0)); call "
      "disconnectSupplier () on the supplier, so it stops pushing; logout (op_info) on the "
      "manager; deactivate the servant; then ORB::destroy (). Once ORB::shutdown has been "
      "called and ORB::run () has returned, the ORB is shut down and makes no more calls: the "
      "goodbyes come before shutdown, never after it. A client without a consumer ends an open "
      "query (endQueryAlarm, endExternalQuery), logs out and then destroys the ORB.";

    // Writes one table as a subsection: the title, the fields that use the codes, then a
    // two-column tbl table of code and name.
    void code_table (std::ostream &out, const CodeTable &table)
    {
      // The quotes keep a title of several words together as one argument of .SS.
      out << ".SS \"" << roff_text (table.title) << "\"\n"
          << roff_text (table.fields) << (table.chars ? " (chars)" : " (longs)") << ":\n"
          << ".TS\nl l.\n";
      // A tab separates the two cells, as tbl expects by default, and each entry must stay on one
      // line because a line is a row.
      for (const auto &n : table.names)
        out << roff_text (code_text (table, n.code)) << "\t" << roff_text (n.name) << "\n";
      // Has to stand on a line of its own, so each row above ends with a newline, the last one
      // too.
      out << ".TE\n";
    }

  } // namespace

  void write_overview_page (std::ostream &out)
  {
    // The first line asks man to run the tbl preprocessor, which the code tables need; it only
    // works as the very first line of the page.
    out << "'\\\" t\n"
        << ".\\\" Made by " << program << " --man 7 from its code tables.\n"
        << ".TH TOVUFM 7 \"\" \"tovufm " << TOVUFM_CLIENT_VERSION << "\" \"Tovufm\"\n"
        << ".SH NAME\n"
        << "tovufm \\- the codes, threads, time-outs and shutdown order of the Tovufm "
           "fault-management interface\n"
        << ".SH CODES\n"
        << roff_text ("The records and results carry codes whose meaning is the fault "
                      "manager's; these are the names tovufm-client shows and takes (JSON "
                      "output keeps the codes and adds a \"LevelName\"-style member beside "
                      "each). A code not listed is shown as it is.")
        << "\n";
    // Goes through whatever code_tables lists, so a table added there appears in the page without
    // a change here.
    for (const CodeTable *table : code_tables ())
      code_table (out, *table);
    // The headings are written as roff by hand and don't pass through roff_text, hence the escaped
    // hyphen and the quotes around the two-word headings. .BR sets its arguments alternately in
    // bold and roman and joins them, giving tovufm-client(1).
    out << ".SH THREADS\n"
        << roff_text (threads_text) << "\n"
        << ".SH TIME\\-OUTS\n"
        << roff_text (timeouts_text) << "\n"
        << ".SH \"SHUTDOWN ORDER\"\n"
        << roff_text (shutdown_text) << "\n"
        << ".SH \"SEE ALSO\"\n"
        << ".BR tovufm-client (1)\n";
  }

} // namespace client
