// What the tests of tovufm-collector against simulators share: simulators on fixed ports
// that keep their alarms over restarts, the daemon as a child process, its configuration,
// and what it wrote (JSON Lines, the mirror) set beside what the simulators hold.
#ifndef TOVUFM_TESTS_COLLECTOR_DAEMON_FIXTURE_H
#define TOVUFM_TESTS_COLLECTOR_DAEMON_FIXTURE_H

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NatsServer.h"
#include "PeerProcess.h"
#include "Sqlite.h"
#include "StateFile.h"
#include "WatchProcess.h"

namespace daemon_fixture
{
  using namespace std::chrono_literals;
  using collector_test::TempDir;

  /// A simulator on a fixed port with a state file, its manager's reference kept in a file
  /// of the test's own: started again, it serves the same references and alarms.
  class Simulator
  {
  public:
    struct Rate
    {
      int alarms = 10;  // generated at the first start
      int every_ms = 0; // a new batch this often (0: none)
      int batch = 1;    // alarms per batch
    };

    Simulator (const TempDir &dir, const std::string &name, Rate rate)
      : name_ (name), port_ (collector_test::free_port ()), ior_ (dir.file (name + ".ior")),
        state_ (dir.file (name + ".state")), log_ (dir.file (name + ".log"))
    {
      start (rate);
    }
    void start (Rate rate)
    {
      PeerProcess::Options o;
      o.mode = "sim";
      o.stderr_path = log_;
      o.ready_timeout = 60s;
      o.extra_args = { "--port",
                       std::to_string (port_),
                       "--state-file",
                       state_,
                       "--sim-alarms",
                       std::to_string (rate.alarms),
                       "--sim-new-alarm-ms",
                       std::to_string (rate.every_ms),
                       "--sim-new-alarm-batch",
                       std::to_string (rate.batch) };
      peer_ = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, o);
      std::ofstream (ior_) << peer_->manager_ior () << '\n';
    }
    /// SIGTERM: its goodbyes to the subscribers, the state saved.
    void stop () { peer_.reset (); }
    /// A crash that keeps the state file, as a server that comes back from its database: no
    /// disconnectConsumer, no logout, unpushed events gone.
    void crash ()
    {
      ::kill (peer_->pid (), SIGUSR1);
      peer_->stop ();
      peer_.reset ();
    }
    void pause () { ::kill (peer_->pid (), SIGSTOP); }
    void resume () { ::kill (peer_->pid (), SIGCONT); }
    bool up () const { return peer_ != nullptr; }

    const std::string &name () const { return name_; }
    const std::string &state_file () const { return state_; }
    int port () const { return port_; }
    std::string target () const { return "file://" + ior_; }
    const std::string &control_ior () const { return peer_->control_ior (); }
    std::string log () const { return collector_test::slurp (log_); }
    /// The subscriptions it holds now.
    long subscriptions () const
    {
      return std::atol (collector_test::slurp (peer_->ior_dir () + "/subscriptions").c_str ());
    }

  private:
    std::string name_;
    int port_;
    std::string ior_, state_, log_;
    std::unique_ptr<PeerProcess> peer_;
  };

  class Collector
  {
  public:
    explicit Collector (const std::string &config)
      : process_ (TOVUFM_COLLECTOR_PATH, { "--config", config }, {})
    {
    }
    bool log_has (const std::string &text, std::chrono::milliseconds limit = 60s)
    {
      return process_.wait_for (
        [&] (const std::string &, const std::string &err) {
          return err.find (text) != std::string::npos;
        },
        limit);
    }
    std::string log () const { return process_.err (); }
    void signal (int s) { process_.signal (s); }
    int stop ()
    {
      process_.signal (SIGTERM);
      return process_.wait (120s);
    }
    int wait () { return process_.wait (120s); }
    int kill ()
    {
      process_.signal (SIGKILL);
      return process_.wait (60s);
    }

  private:
    WatchProcess process_;
  };

  struct Sinks
  {
    std::string jsonl;    // a path, "" for none
    std::string nats_url; // "" for none
  };

  /// The same server keeps its Wsid in every configuration.
  inline int wsid_of (const std::string &name)
  {
    return 4100 + static_cast<int> (std::hash<std::string> () (name) % 1000);
  }

  inline std::string
  write_config (const TempDir &dir, const std::vector<const Simulator *> &servers,
                const Sinks &sinks, const std::string &extra = "")
  {
    std::string text =
      "state = \"" + dir.file ("state.db") + "\"\nlisten = \"127.0.0.1:0\"\n" + extra;
    if (!sinks.jsonl.empty ())
      text += "[sink.jsonl]\npath = \"" + sinks.jsonl + "\"\n";
    if (!sinks.nats_url.empty ())
      text += "[sink.nats]\nurl = \"" + sinks.nats_url + "\"\nstream = \"FM\"\n";
    for (const Simulator *s : servers)
      text += "[[server]]\nname = \"" + s->name () + "\"\ntarget = \"" + s->target ()
              + "\"\nwsid = " + std::to_string (wsid_of (s->name ()))
              + "\nuser = \"collector\"\nheartbeat = 1\nresync-every = 0\n";
    const std::string path = dir.file ("collector.toml");
    std::ofstream (path) << text;
    return path;
  }

  /// One line of the JSON Lines sink.
  struct Line
  {
    long seq = -1;
    std::string server, kind;
    long csn = -1, event_id = -1;
  };

  /// The text after `"key":` in @a line up to the next `,` or `}` (without quotes), "" when
  /// there is no such key. Plain searching: the files grow to many thousands of lines.
  inline std::string field (const std::string &line, const std::string &key)
  {
    const std::string tag = "\"" + key + "\":";
    const auto at = line.find (tag);
    if (at == std::string::npos)
      return "";
    auto from = at + tag.size ();
    const bool quoted = from < line.size () && line[from] == '"';
    from += quoted;
    const auto to = line.find_first_of (quoted ? "\"" : ",}", from);
    return line.substr (from, to == std::string::npos ? std::string::npos : to - from);
  }

  inline long number_field (const std::string &line, const std::string &key)
  {
    const std::string text = field (line, key);
    return text.empty () ? -1 : std::stol (text);
  }

  inline std::vector<Line> parse_lines (std::istream &in)
  {
    std::vector<Line> out;
    for (std::string text; std::getline (in, text);)
      out.push_back (Line{ number_field (text, "seq"), field (text, "server"), field (text, "kind"),
                           number_field (text, "Csn"), number_field (text, "eventId") });
    return out;
  }

  /// How many lines @a path holds, without reading them.
  inline std::size_t count_lines (const std::string &path)
  {
    const std::string text = collector_test::slurp (path);
    return static_cast<std::size_t> (std::count (text.begin (), text.end (), '\n'));
  }

  inline std::vector<Line> read_lines (const std::string &path)
  {
    std::ifstream in (path);
    return parse_lines (in);
  }

  /// The mirror's rows of @a server: Csn -> the record's JSON; none while the collector has
  /// not made the state yet.
  inline std::map<long, std::string> mirror (const std::string &state, const std::string &server)
  {
    std::map<long, std::string> out;
    if (!std::filesystem::exists (state))
      return out;
    try
      {
        collector::Database db (state, false);
        collector::Statement s (db, "SELECT csn, record FROM alarms WHERE server = ?");
        s.bind (1, server);
        while (s.step ())
          out[static_cast<long> (s.integer (0))] = s.text (1);
      }
    catch (const std::exception &)
      {
        out.clear (); // its schema not made yet
      }
    return out;
  }

  /// The simulator's alarms now, as `tovufm-client query --output jsonl` reads them: Csn ->
  /// the record's JSON; empty when the query fails.
  inline std::map<long, std::string> held_alarms (const Simulator &sim)
  {
    WatchProcess query (
      TOVUFM_CLIENT_PATH,
      { "--target", sim.target (), "--wsid", "999", "--quiet", "query", "--output", "jsonl" }, {});
    std::map<long, std::string> out;
    if (query.wait (60s) != 0)
      return out;
    for (const auto &line : query.out_lines ())
      if (number_field (line, "Csn") >= 0)
        out[number_field (line, "Csn")] = line;
    return out;
  }

  using Held = std::map<std::string, std::map<long, std::string>>; // server -> Csn -> record

  inline Held held_by (const std::vector<const Simulator *> &sims)
  {
    Held out;
    for (const Simulator *s : sims)
      out[s->name ()] = held_alarms (*s);
    return out;
  }

  /// Servers whose mirror differs from what they hold, "" when none.
  inline std::string mirrors_differing (const std::string &state, const Held &held)
  {
    std::string out;
    for (const auto &[server, alarms] : held)
      if (alarms.empty () || mirror (state, server) != alarms)
        out += server + " (" + std::to_string (alarms.size ()) + " held, "
               + std::to_string (mirror (state, server).size ()) + " mirrored) ";
    return out;
  }

  /// The first fault of @a lines, "" when there is none: each alarm held is there exactly
  /// once, as a push or as new, and there is nothing else (the alarms are only raised).
  inline std::string lines_fault (const Held &held, const std::vector<Line> &lines)
  {
    std::set<long> seqs;
    std::map<std::string, std::map<long, int>> seen; // server -> Csn -> lines
    for (const auto &l : lines)
      {
        if (!seqs.insert (l.seq).second)
          return "seq " + std::to_string (l.seq) + " twice (" + l.server + " " + l.kind + " Csn "
                 + std::to_string (l.csn) + ")";
        if (l.kind != "push" && l.kind != "new")
          return "a " + l.kind + " event for " + l.server + " Csn " + std::to_string (l.csn);
        ++seen[l.server][l.csn];
      }
    for (const auto &[server, alarms] : held)
      {
        auto &mine = seen[server];
        if (alarms.empty ())
          return server + ": no alarms held";
        for (const auto &[csn, record] : alarms)
          if (mine[csn] != 1)
            return server + " Csn " + std::to_string (csn) + " in " + std::to_string (mine[csn])
                   + " lines";
        if (mine.size () != alarms.size ())
          return server + ": lines for alarms it does not hold";
      }
    return "";
  }

  /// Nats-Msg-Id as the collector sets it for a JSON line: "<server>:<eventId>" for a push,
  /// "<server>:<Csn>:" (the hash follows) for what a resync found.
  inline std::string message_id_of (const Line &l)
  {
    if (l.kind == "push")
      return l.server + ":" + std::to_string (l.event_id);
    return l.server + ":" + std::to_string (l.csn) + ":";
  }

  /// The stream's message ids in the same form as message_id_of, with the subject's kind:
  /// "<kind> <id>".
  inline std::vector<std::string> stream_ids (const std::string &url)
  {
    std::vector<std::string> out;
    for (const auto &m : collector_test::stream_messages (url, "FM"))
      {
        // "tovufm.<server>.<kind> <id>"
        const auto space = m.find (' ');
        const auto dot = m.rfind ('.', space);
        std::string id = m.substr (space + 1);
        const auto second_colon = id.find (':', id.find (':') + 1);
        if (second_colon != std::string::npos)
          id.resize (second_colon + 1);
        out.push_back (m.substr (dot + 1, space - dot - 1) + " " + id);
      }
    return out;
  }

} // namespace daemon_fixture

#endif
