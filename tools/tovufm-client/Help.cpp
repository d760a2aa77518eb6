#include "Help.h"

#include <cctype>
#include <cstring>
#include <set>

#include "Session.h"

#ifndef TOVUFM_CLIENT_VERSION
// Used when the build defines no version; it then appears in --version and in the man page header.
#define TOVUFM_CLIENT_VERSION "unknown"
#endif

namespace client
{

  // Feeds the usage lines, the man page and the completion. The man page title and the shell
  // function _tovufm_client are spelled out separately and do not follow a change here.
  const char *const program = "tovufm-client";

  namespace
  {

    // The line breaks are set by hand because the terminal help prints this text unwrapped.
    const char *const description =
      "Calls the operations of a Tovufm NorthboundFaultManager. Each command logs in, does its\n"
      "job and logs out (OpInfo identifies the operator; the server's session lives under its "
      "Wsid).";

    const char *const token_text =
      "The security token (OpInfo.Token) is never taken from the command line: set TOVUFM_TOKEN\n"
      "(its text is the token's octets) or TOVUFM_TOKEN_FILE / --token-file (the file's octets,\n"
      "one trailing newline dropped). It is never printed. Without one, a warning says so.";

    const char *const orb_text =
      "-ORB options (e.g. -ORBConnectTimeout 2000, -ORBInitRef "
      "NameService=corbaloc::host:2809/NameService)\n"
      "go to the ORB. Calls time out after 30 s (connecting after 10 s); --timeout or\n"
      "-ORBRoundTripTimeout / -ORBConnectTimeout (milliseconds) change that.";

    const char *const output_text =
      "Output (--output): table (default), json (one document), jsonl (one record per line),\n"
      "csv (a header row and one row per record), ids (one serial number per line). jsonl, csv\n"
      "and ids apply to commands that list records. Records are written as their pages arrive.\n"
      "Failures always go to standard error, whatever the output.";

    const char *const signal_text =
      "Ctrl-C (SIGINT) or SIGTERM ends an open query (endQueryAlarm / endExternalQuery), logs\n"
      "out, writes what was fetched so far and exits with status 130; a second one ends the\n"
      "client at once.";

    struct ExitStatus
    {
      int status;
      const char *meaning;
    };

    const ExitStatus exit_statuses[] = {
      { 0, "done" },
      { 1, "a local failure (out of memory, an output that cannot be written, ...)" },
      { 2, "a usage error: one line on standard error names the problem" },
      { 3, "a CORBA failure: one line names what failed, the reason and the exception" },
      { 4, "a result from the server other than success (0); see \"results\" in the output" },
      { 5, "watch: alarms came only through a resynchronisation (the push channel missed them)" },
      { 130, "interrupted by SIGINT or SIGTERM, after ending the query and logging out" },
    };

    // An option with a value gives "--ne NEFDN"; a null value_name marks a flag, which gives its
    // name alone.
    std::string left_column (const OptionSpec &o)
    {
      return std::string (o.name) + (o.value_name ? std::string (" ") + o.value_name : "");
    }

    void print_options (std::ostream &out, const std::vector<OptionSpec> &options)
    {
      for (const auto &o : options)
        {
          std::string left = "  " + left_column (o);
          // The help starts at column 26. A left part of up to 25 characters is padded, which
          // leaves at least one space; a longer one gets a line of its own and the help moves to
          // the next line, indented by 26.
          if (left.size () < 26)
            left.resize (26, ' ');
          else
            left += "\n" + std::string (26, ' ');
          out << left << o.help << '\n';
        }
    }

    std::string capitalised (std::string text)
    {
      // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
      if (!text.empty ())
        text[0] = static_cast<char> (std::toupper (static_cast<unsigned char> (text[0])));
      return text;
    }

    // The space is part of the comparison, so "check" matches "check active" but neither a command
    // named just "check" nor one that merely begins with those letters.
    bool in_group (const Command &c, const std::string &group)
    {
      return std::strncmp (c.name, (group + " ").c_str (), group.size () + 1) == 0;
    }

    // roff: backslashes and hyphens escaped, a line that starts with a control character
    // kept as text.
    std::string roff (const std::string &text)
    {
      // A text ".a-b" becomes "\&.a\-b". The zero-width \& keeps the dot from being read as a
      // request. The text counts as starting a line, so a leading dot is covered too.
      std::string out;
      bool line_start = true;
      for (const char c : text)
        {
          if (line_start && (c == '.' || c == '\''))
            out += "\\&";
          if (c == '\\')
            out += "\\e";
          else if (c == '-')
            out += "\\-";
          else
            out += c;
          // Taken from the input character, not from the escaped output, so the test above sees
          // the true line starts.
          line_start = c == '\n';
        }
      return out;
    }

    void man_options (std::ostream &out, const std::vector<OptionSpec> &options)
    {
      for (const auto &o : options)
        {
          out << ".TP\n";
          // .BI sets its arguments in turn in bold and italic and joins them without a gap, so the
          // space between name and value has to sit inside the first quoted argument.
          if (o.value_name)
            out << ".BI \"" << roff (o.name) << " \" \"" << roff (o.value_name) << "\"\n";
          else
            out << ".B " << roff (o.name) << "\n";
          out << roff (o.help) << "\n";
        }
    }

    // "name|count" gives "name count"; "" when the value is free.
    std::string choices_of (const OptionSpec &o)
    {
      // A "|" in the value name is what marks literal choices; a placeholder such as "N" or
      // "NAME,..." yields no words. The null test comes first because flags have no value name.
      if (!o.value_name || !std::strchr (o.value_name, '|'))
        return "";
      std::string words = o.value_name;
      for (auto &c : words)
        if (c == '|')
          c = ' ';
      return words;
    }

    // Joins the names with spaces in list order. A name that occurs in several lists is kept where
    // it first appears.
    std::string option_words (const std::vector<const std::vector<OptionSpec> *> &lists)
    {
      std::string words;
      std::set<std::string> seen;
      for (const auto *list : lists)
        for (const auto &o : *list)
          if (seen.insert (o.name).second)
            words += (words.empty () ? "" : " ") + std::string (o.name);
      return words;
    }

  } // namespace

  std::vector<std::string> first_words ()
  {
    // "filter list" and "filter set" give "filter" once, and "ack" stays whole because find
    // returns npos. Only the last word kept is compared, so separated members of a group would
    // repeat it.
    std::vector<std::string> words;
    for (const auto &c : commands ())
      {
        const std::string name = c.name;
        const std::string first = name.substr (0, name.find (' '));
        if (words.empty () || words.back () != first)
          words.push_back (first);
      }
    return words;
  }

  std::vector<std::string> group_members (const std::string &word)
  {
    std::vector<std::string> members;
    for (const auto &c : commands ())
      if (in_group (c, word))
        members.push_back (c.name + word.size () + 1);
    return members;
  }

  void print_version (std::ostream &out)
  {
    out << program << " " << TOVUFM_CLIENT_VERSION << '\n';
  }

  void print_overview (std::ostream &out)
  {
    out << "usage: " << program << " [OPTIONS] COMMAND [ARGUMENTS] [-ORB<option> VALUE ...]\n\n"
        << description << "\n\nCommands:\n";
    for (const auto &c : commands ())
      {
        std::string left = std::string ("  ") + c.name;
        // Two spaces of indent plus the name must stay below 18 characters to leave a gap before
        // the summary; "check current" takes 15.
        if (left.size () < 18)
          left.resize (18, ' ');
        out << left << c.summary << '\n';
      }
    out << "\nCommon options:\n";
    print_options (out, common_options ());
    out << "\nOperator (OpInfo) options:\n";
    print_options (out, operator_options ());
    out << "\n"
        << token_text << "\n"
        << orb_text << "\n\n"
        << output_text << "\n\n"
        << signal_text << "\n\nExit status:\n";
    for (const auto &e : exit_statuses)
      {
        std::string status = "  " + std::to_string (e.status);
        // Pads to a fixed column: "  130" is 5 characters and gets two spaces more.
        status.resize (7, ' ');
        out << status << e.meaning << '\n';
      }
    out << "\n'" << program << " help COMMAND' or '" << program
        << " COMMAND --help' describes a command.\n";
  }

  void print_command_help (std::ostream &out, const Command &c)
  {
    // The synopsis and the details are read without a null test, so a command that has none must
    // give an empty string. An empty synopsis also drops the space before it.
    out << "usage: " << program << " [OPTIONS] " << c.name << (*c.synopsis ? " " : "") << c.synopsis
        << "\n\n"
        << capitalised (c.summary) << ".\n";
    if (*c.details)
      out << c.details << '\n';
    if (!c.options.empty ())
      {
        out << "\nOptions:\n";
        print_options (out, c.options);
      }
    out << "\nCommon and operator options: see " << program << " --help.\n";
  }

  // Same column layout as print_overview, limited to one group. The full names are shown, so a
  // line can be typed as it stands.
  void print_group_help (std::ostream &out, const std::string &group)
  {
    out << "usage: " << program << " [OPTIONS] " << group
        << " SUBCOMMAND [ARGUMENTS]\n\nSubcommands:\n";
    for (const auto &c : commands ())
      if (in_group (c, group))
        {
          std::string left = std::string ("  ") + c.name;
          if (left.size () < 18)
            left.resize (18, ' ');
          out << left << c.summary << '\n';
        }
    out << "\n'" << program << " " << group << " SUBCOMMAND --help' describes one.\n";
  }

  void write_man_page (std::ostream &out)
  {
    // Requests such as .SH are written raw, while texts from the table and the prose blocks go
    // through roff. Escaping the requests would turn them into plain text.
    out << ".\\\" Made by " << program << " --man from its command table.\n"
        << ".TH TOVUFM-CLIENT 1 \"\" \"" << program << " " << TOVUFM_CLIENT_VERSION
        << "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << program << " \\- the operations of a Tovufm fault manager from the command line\n"
        << ".SH SYNOPSIS\n.B " << program
        << "\n[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR] "
        << "[\\fB\\-ORB\\fR\\fIoption\\fR \\fIVALUE\\fR ...]\n"
        << ".SH DESCRIPTION\n"
        << roff (description) << "\n.SH COMMANDS\n";
    for (const auto &c : commands ())
      {
        // The quotes make name and synopsis one heading argument.
        out << ".SS \"" << roff (c.name) << (*c.synopsis ? " " : "") << roff (c.synopsis) << "\"\n"
            << roff (capitalised (c.summary)) << ".\n";
        if (*c.details)
          out << ".PP\n" << roff (c.details) << "\n";
        if (!c.options.empty ())
          {
            // .RS indents the options beneath their command and .RE ends that; the two must stay
            // paired or the later sections shift.
            out << ".PP\nOptions:\n.RS\n";
            man_options (out, c.options);
            out << ".RE\n";
          }
      }
    out << ".SH OPTIONS\n";
    man_options (out, common_options ());
    out << ".SS \"Operator (OpInfo) options\"\n";
    man_options (out, operator_options ());
    out << ".SH OUTPUT\n"
        << roff (output_text) << "\n"
        << ".SH ENVIRONMENT\n"
        << roff (token_text) << "\n.PP\n"
        << "TOVUFM_TARGET, TOVUFM_WSID, TOVUFM_DOMAIN, TOVUFM_USER, TOVUFM_USERID and "
           "TOVUFM_TERMINAL\n"
        << "stand for the options of those names.\n"
        << ".SH \"ORB OPTIONS\"\n"
        << roff (orb_text) << "\n"
        << ".SH SIGNALS\n"
        << roff (signal_text) << "\n"
        << ".SH \"EXIT STATUS\"\n";
    for (const auto &e : exit_statuses)
      out << ".TP\n.B " << e.status << "\n" << roff (capitalised (e.meaning)) << ".\n";
  }

  void write_bash_completion (std::ostream &out)
  {
    // The script needs the options that take a value, to tell a value from a command word; choices
    // holds those with a fixed set of values.
    std::string valued, free_values;
    std::vector<std::pair<std::string, std::string>> choices;
    std::set<std::string> seen;
    auto note = [&] (const std::vector<OptionSpec> &options) {
      for (const auto &o : options)
        {
          // A flag is skipped before its name enters seen, so it does not block an option of that
          // name with a value in a later list. Of several options with one name the first provides
          // the choices, which makes the order of the note calls below matter.
          if (!o.value_name || !seen.insert (o.name).second)
            continue;
          valued += (valued.empty () ? "" : " ") + std::string (o.name);
          const std::string words = choices_of (o);
          if (!words.empty ())
            choices.emplace_back (o.name, words);
        }
    };
    note (common_options ());
    note (operator_options ());
    for (const auto &c : commands ())
      note (c.options);

    // valued is stored with a space at either end so that the script can look for " --ne " as a
    // whole word and not hit a longer name.
    out << "# bash completion for " << program << "; made by '" << program
        << " --completion bash' from its command table.\n"
        << "_tovufm_client() {\n"
        << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        << "  local valued=\" " << valued << " \"\n"
        << "  case \"$prev\" in\n";
    // These branches return at once, so they must precede the general test on $valued, which
    // offers nothing.
    for (const auto &[option, words] : choices)
      out << "    " << option << ") COMPREPLY=($(compgen -W \"" << words
          << "\" -- \"$cur\")); return ;;\n";
    // The loop rebuilds the command from the words before the cursor, stepping over options and
    // their values: "--output json filter set add" leaves "filter set add". A leading "help" is
    // then dropped, so "help filter" completes like "filter".
    out << "    --token-file) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
        << "    -ORB*) return ;;\n"
        << "  esac\n"
        << "  if [[ $valued == *\" $prev \"* ]]; then return; fi\n"
        << "  # The command so far: the words that are neither options nor their values.\n"
        << "  local cmd=\"\" i w\n"
        << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
        << "    w=${COMP_WORDS[i]}\n"
        << "    case \"$w\" in\n"
        << "      -ORB*) ((i++)) ;;\n"
        << "      --*=*) ;;\n"
        << "      -*) if [[ $valued == *\" $w \"* ]]; then ((i++)); fi ;;\n"
        << "      *) cmd=\"${cmd:+$cmd }$w\" ;;\n"
        << "    esac\n"
        << "  done\n"
        << "  [[ $cmd == help* ]] && cmd=${cmd#help} && cmd=${cmd# }\n"
        << "  local common=\"" << option_words ({ &common_options (), &operator_options () })
        << "\"\n"
        << "  local words\n"
        << "  case \"$cmd\" in\n"
        << "    \"\") words=\"help ";
    for (const auto &w : first_words ())
      out << w << " ";
    out << "\" ;;\n";
    // After a group word alone the subcommands are offered; commands without a group are skipped
    // here.
    for (const auto &group : first_words ())
      {
        const auto members = group_members (group);
        if (members.empty ())
          continue;
        out << "    \"" << group << "\") words=\"";
        for (std::size_t i = 0; i < members.size (); ++i)
          out << (i ? " " : "") << members[i];
        out << "\" ;;\n";
      }
    // The trailing star lets the options still be found once arguments follow, as in "ack 12". The
    // shell takes the first match, so a name that begins with another command's whole name must
    // come before it in the table.
    for (const auto &c : commands ())
      out << "    \"" << c.name << "\"*) words=\"" << option_words ({ &c.options }) << "\" ;;\n";
    // With no command yet, $words holds command names, so ${cmd:+$words} leaves them out when an
    // option is being completed.
    out << "  esac\n"
        << "  if [[ $cur == -* ]]; then\n"
        << "    COMPREPLY=($(compgen -W \"$common ${cmd:+$words}\" -- \"$cur\"))\n"
        << "  else\n"
        << "    case \"$cmd\" in\n"
        << "      \"\"";
    // Plain words are completed for an empty command and for groups alone. After a full command
    // $words holds its options, which would be wrong suggestions for a serial number or a filter
    // ID.
    for (const auto &group : first_words ())
      if (!group_members (group).empty ())
        out << "|\"" << group << "\"";
    out << ") COMPREPLY=($(compgen -W \"$words\" -- \"$cur\")) ;;\n"
        << "    esac\n"
        << "  fi\n"
        << "}\n"
        << "complete -F _tovufm_client " << program << "\n";
  }

} // namespace client
