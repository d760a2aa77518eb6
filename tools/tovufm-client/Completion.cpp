/*
 * Writes shell completion scripts from the same command and option tables the parser uses, so a
 * new command or option appears in them without a change here. The helpers at the top turn option
 * specs and record fields into word lists. One writer builds a bash function, the zsh writer wraps
 * that same function, and the fish writer emits separate complete lines. write_completion picks
 * the writer. The names and help texts pass through shell quoting, so their characters matter to
 * the script.
 */
#include "Completion.h"

#include <cstring>
#include <set>

#include "Commands.h"
#include "Help.h"
#include "Records.h"
#include "Session.h"

namespace client
{
  namespace
  {

    // "name|count" gives "name count"; "" when the value is free.
    std::string choices_of (const OptionSpec &o)
    {
      // A '|' in the value name marks a fixed set of choices: "bash|zsh|fish" gives "bash zsh
      // fish", while "SECONDS" gives "".
      if (!o.value_name || !std::strchr (o.value_name, '|'))
        return "";
      std::string words = o.value_name;
      for (auto &c : words)
        if (c == '|')
          c = ' ';
      return words;
    }

    std::string option_words (const std::vector<const std::vector<OptionSpec> *> &lists)
    {
      std::string words;
      std::set<std::string> seen;
      // Words come out in the order of the tables; the set only drops a name that was already
      // written. Short names are left out.
      for (const auto *list : lists)
        for (const auto &o : *list)
          if (seen.insert (o.name).second)
            words += (words.empty () ? "" : " ") + std::string (o.name);
      return words;
    }

    // Options whose value is a file name.
    const char *const files[] = { "--token-file", "--tls-ca", "--tls-cert",
                                  "--tls-key",    "--config", "--ior-file" };

    // With '|' as separator the result serves directly as a bash case pattern that matches each of
    // these options.
    std::string file_options (char separator)
    {
      std::string out;
      for (const char *f : files)
        out += (out.empty () ? "" : std::string (1, separator)) + f;
      return out;
    }

    // Collects into a set, so fields that both kinds of record have appear once, in sorted order.
    void member_paths (const Value &v, const std::string &prefix, std::set<std::string> &out)
    {
      for (const auto &[key, member] : v.members ())
        {
          out.insert (prefix + key);
          if (member.kind () == Value::Kind::object)
            member_paths (member, prefix + key + ".", out);
        }
    }

    // The fields --columns takes: those of the alarm records and the external records.
    std::string field_names ()
    {
      std::set<std::string> names;
      // Default-constructed records are enough, since only the member names are read and not the
      // values.
      member_paths (to_value (Tovufm::AlmRecord ()), "", names);
      member_paths (to_value (Tovufm::ExternalAlarmRecord ()), "", names);
      std::string out;
      for (const auto &n : names)
        out += (out.empty () ? "" : " ") + n;
      return out;
    }

    void write_bash (std::ostream &out)
    {
      std::string valued, free_values;
      std::vector<std::pair<std::string, std::string>> choices;
      std::set<std::string> seen;
      // Gathers the options that take a value. seen is shared by all the calls below, so for a
      // name used by several commands the first spec decides its choices.
      auto note = [&] (const std::vector<OptionSpec> &options) {
        for (const auto &o : options)
          {
            if (!o.value_name || !seen.insert (o.name).second)
              continue;
            valued += (valued.empty () ? "" : " ") + std::string (o.name);
            if (o.short_name)
              valued += std::string (" ") + o.short_name;
            const std::string words = choices_of (o);
            // With a short name the key becomes a case pattern, such as "--output|-o".
            if (!words.empty ())
              choices.emplace_back (o.short_name ? std::string (o.name) + "|" + o.short_name
                                                 : std::string (o.name),
                                    words);
          }
      };
      note (common_options ());
      note (operator_options ());
      for (const auto &c : commands ())
        note (c.options);

      // The script's valued list has a space at both ends so that the test for " $prev " matches
      // whole words only: --tls does not match inside --tls-ca.
      out << "# bash completion for " << program << "; made by '" << program
          << " --completion bash' from its command table.\n"
          << "_tovufm_client() {\n"
          << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
          << "  local valued=\" " << valued << " \"\n"
          << "  case \"$prev\" in\n";
      // These arms return before the general test of valued, which offers nothing, so options with
      // known values must be handled here.
      for (const auto &[option, words] : choices)
        out << "    " << option << ") COMPREPLY=($(compgen -W \"" << words
            << "\" -- \"$cur\")); return ;;\n";
      // For --columns only the part after the last comma is completed: "a,b,N" keeps "a,b," as
      // prefix and matches N. Profile names are asked from the program when the user completes.
      // The loop then finds the command by skipping options and their values: "-o json comment
      // get" gives "comment get", as -o is in valued. A leading "help" is cut off, so "help
      // comment" completes like "comment".
      out << "    " << file_options ('|') << ") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
          << "    --columns) local pre=\"\"; [[ $cur == *,* ]] && pre=${cur%,*},\n"
          << "      COMPREPLY=($(compgen -P \"$pre\" -W \"" << field_names ()
          << "\" -- \"${cur##*,}\")); return ;;\n"
          << "    --profile|-p) COMPREPLY=($(compgen -W \"$(" << program
          << " config list --names 2>/dev/null)\" -- \"$cur\")); return ;;\n"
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
      // A group typed alone offers its members. First words without members are plain commands and
      // get their arm in the next loop.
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
      // The star after the quoted name lets the arm match when positional words follow the
      // command.
      for (const auto &c : commands ())
        out << "    \"" << c.name << "\"*) words=\"" << option_words ({ &c.options }) << "\" ;;\n";
      // A word starting with '-' is completed from the common options, joined by the command's own
      // once cmd is not empty.
      out << "  esac\n"
          << "  if [[ $cur == -* ]]; then\n"
          << "    COMPREPLY=($(compgen -W \"$common ${cmd:+$words}\" -- \"$cur\"))\n"
          << "  else\n"
          << "    case \"$cmd\" in\n"
          << "      \"\"";
      // Adds the groups to the pattern for an empty command. Only there does words hold command
      // names; after a full command it holds options, which must not be offered as positional
      // words.
      for (const auto &group : first_words ())
        if (!group_members (group).empty ())
          out << "|\"" << group << "\"";
      out << ") COMPREPLY=($(compgen -W \"$words\" -- \"$cur\")) ;;\n"
          << "    esac\n"
          << "  fi\n"
          << "}\n"
          << "complete -F _tovufm_client " << program << "\n";
    }

    // zsh runs the bash function through its bash completion emulation.
    void write_zsh (std::ostream &out)
    {
      // zsh looks for #compdef on the first line of a completion file. bashcompinit has to run
      // before the bash part, which ends in a call of complete.
      out << "#compdef " << program << "\n"
          << "# zsh completion for " << program << "; made by '" << program
          << " --completion zsh' from its command table.\n"
          << "autoload -U +X bashcompinit && bashcompinit\n";
      write_bash (out);
    }

    // fish: one line per command word, group member and option.
    std::string fish_quoted (const std::string &text)
    {
      std::string out = "'";
      for (const char c : text)
        out += c == '\''   ? std::string ("\\'")
               : c == '\\' ? std::string ("\\\\")
                           : std::string (1, c);
      return out + "'";
    }

    void fish_options (std::ostream &out, const std::vector<OptionSpec> &options,
                       const std::string &condition)
    {
      for (const auto &o : options)
        {
          out << "complete -c " << program;
          if (!condition.empty ())
            out << " -n " << fish_quoted (condition);
          // fish wants names without dashes: "--output" becomes output and "-o" becomes o. Every
          // long name must therefore start with two dashes and every short one with one.
          out << " -l " << (o.name + 2);
          if (o.short_name)
            out << " -s " << (o.short_name + 1);
          bool file = false;
          for (const char *f : files)
            file = file || std::strcmp (f, o.name) == 0;
          const std::string choices = choices_of (o);
          // The first matching case wins. -r -F asks for a value and turns file names back on,
          // which write_fish switches off for the whole program; -x asks for a value without file
          // names. A flag gets neither. The parentheses around the profile command make fish run
          // it at completion time.
          if (file)
            out << " -r -F";
          else if (std::strcmp (o.name, "--columns") == 0)
            out << " -x -a " << fish_quoted (field_names ());
          else if (std::strcmp (o.name, "--profile") == 0)
            out << " -x -a " << fish_quoted (std::string ("(") + program + " config list --names)");
          else if (!choices.empty ())
            out << " -x -a " << fish_quoted (choices);
          else if (o.value_name)
            out << " -x";
          out << " -d " << fish_quoted (o.help) << "\n";
        }
    }

    void write_fish (std::ostream &out)
    {
      out << "# fish completion for " << program << "; made by '" << program
          << " --completion fish' from its command table.\n"
          << "complete -c " << program << " -f\n";
      for (const auto &c : commands ())
        {
          const std::string name = c.name;
          const std::size_t space = name.find (' ');
          // A plain command is offered while no subcommand is typed yet. For "comment get" the
          // word get is offered once comment has been seen.
          if (space == std::string::npos)
            out << "complete -c " << program << " -n __fish_use_subcommand -a " << name << " -d "
                << fish_quoted (c.summary) << "\n";
          else
            out << "complete -c " << program << " -n "
                << fish_quoted ("__fish_seen_subcommand_from " + name.substr (0, space)) << " -a "
                << name.substr (space + 1) << " -d " << fish_quoted (c.summary) << "\n";
        }
      // Groups are not commands of their own, so they have no summary to show; the set keeps each
      // from being written twice.
      std::set<std::string> groups;
      for (const auto &w : first_words ())
        if (!group_members (w).empty () && groups.insert (w).second)
          out << "complete -c " << program << " -n __fish_use_subcommand -a " << w << "\n";
      fish_options (out, common_options (), "");
      fish_options (out, operator_options (), "");
      for (const auto &c : commands ())
        {
          const std::string name = c.name;
          // For a one-word name rfind gives npos, and npos + 1 wraps to 0, so the whole name is
          // used; "comment get" gives "get".
          fish_options (out, c.options,
                        "__fish_seen_subcommand_from " + name.substr (name.rfind (' ') + 1));
        }
    }

  } // namespace

  const std::vector<std::string> &completion_shells ()
  {
    static const std::vector<std::string> shells = { "bash", "zsh", "fish" };
    return shells;
  }

  void write_completion (std::ostream &out, const std::string &shell)
  {
    // A name other than zsh or fish gets the bash script, so a caller that wants to refuse unknown
    // shells has to check completion_shells() first.
    if (shell == "zsh")
      write_zsh (out);
    else if (shell == "fish")
      write_fish (out);
    else
      write_bash (out);
  }

} // namespace client
