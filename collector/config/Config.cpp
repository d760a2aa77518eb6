/*
 * Turns the collector's TOML text into a Config, or stops at the first fault with a ConfigError
 * naming the file, the key and, where known, the line. load_config reads the file and hands its
 * text to parse_config, which wraps the root table in a Reader; read_servers and read_sinks then
 * make further Readers for the nested tables, each with a longer key prefix for its messages. In
 * each table unknown keys are refused before values are read, so a misspelt optional key cannot
 * pass silently as its default. A Config is returned only when the whole text has passed.
 */
#include "Config.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <toml++/toml.h>

#include "Suggest.h"

namespace collector
{
  namespace
  {
    // A new top-level key must be listed here as well as read in parse_config, or files using it
    // are refused as having an unknown key.
    const std::vector<std::string> top_keys = { "state",       "listen",       "bidir",  "http",
                                                "spool-limit", "timeout",      "tls-ca", "tls-cert",
                                                "tls-key",     "tls-required", "server", "sink" };
    const std::vector<std::string> sink_keys = { "jsonl", "nats" };
    const std::vector<std::string> jsonl_keys = { "path" };
    const std::vector<std::string> nats_keys = { "url", "stream", "duplicate-window" };
    // The query options are accepted for a server too, but come from query_option_names.
    const std::vector<std::string> server_keys = { "name",         "target",     "wsid",
                                                   "domain",       "user",       "userid",
                                                   "terminal",     "token-file", "heartbeat",
                                                   "resync-every", "page-size",  "condition" };

    /// Reads the keys of one table, naming the file, line and key of every fault.
    class Reader
    {
    public:
      // Keeps references to the file name and the table, so both must outlive the Reader; the
      // prefix is owned because callers build it as a temporary.
      Reader (const std::string &file, const toml::table &table, std::string prefix)
        : file_ (file), table_ (table), prefix_ (std::move (prefix))
      {
      }

      /// Refuses keys outside @a known (and @a more).
      void
      only (const std::vector<std::string> &known, const std::vector<std::string> &more = {}) const
      {
        // Both lists are joined first so that the suggestion for a misspelt key can come from
        // either.
        std::vector<std::string> all = known;
        all.insert (all.end (), more.begin (), more.end ());
        for (auto &&[key, node] : table_)
          {
            const std::string name (key.str ());
            if (std::find (all.begin (), all.end (), name) == all.end ())
              fail (node, name, "unknown key" + client::did_you_mean (name, all));
          }
      }

      // Null when the key is absent; the getters rely on this to tell "not set" from "set to the
      // wrong type".
      const toml::node *find (const std::string &key) const { return table_.get (key); }

      std::string text (const std::string &key, std::string fallback) const
      {
        const toml::node *n = find (key);
        if (!n)
          return fallback;
        // A wrong type is a fault, not a reason to use the fallback. fail does not return, so the
        // optional read below always holds a string.
        if (!n->is_string ())
          fail (*n, key, "must be a string");
        return n->value<std::string> ().value ();
      }

      std::string required_text (const std::string &key) const
      {
        // Absent and empty are told apart: an absent key has no node to take a line from, while an
        // empty one is reported at its own line.
        if (!find (key))
          missing (key);
        std::string t = text (key, "");
        if (t.empty ())
          fail (*find (key), key, "must not be empty");
        return t;
      }

      long long
      number (const std::string &key, long long fallback, long long low, long long high) const
      {
        const toml::node *n = find (key);
        if (!n)
          return fallback;
        if (!n->is_integer ())
          fail (*n, key, "must be an integer");
        const long long v = n->value<long long> ().value ();
        // Both bounds are allowed values. The fallback returned above is not checked against them,
        // so callers must pass one that suits.
        if (v < low || v > high)
          fail (*n, key,
                "must be between " + std::to_string (low) + " and " + std::to_string (high));
        return v;
      }

      bool flag (const std::string &key, bool fallback) const
      {
        const toml::node *n = find (key);
        if (!n)
          return fallback;
        if (!n->is_boolean ())
          fail (*n, key, "must be true or false");
        return n->value<bool> ().value ();
      }

      /// A string, an integer or an array of them, as texts.
      std::vector<std::string> words (const std::string &key) const
      {
        const toml::node *n = find (key);
        std::vector<std::string> out;
        if (!n)
          return out;
        // A single value counts as a list of one: 5 gives {"5"}, and [1, "a"] gives {"1", "a"}. An
        // absent key and an empty array both give an empty list.
        if (const toml::array *a = n->as_array ())
          {
            // Each item is passed as its own node, so a bad item in a list spread over several
            // lines is reported at the item's line.
            for (const toml::node &item : *a)
              out.push_back (word (item, key));
            return out;
          }
        out.push_back (word (*n, key));
        return out;
      }

      const toml::table &table () const { return table_; }

      // Builds messages such as "c.toml:12: server[0].name: must not be empty". The line is left
      // out when the node carries no position. Callers go on to use the checked value without a
      // return of their own, so this must always throw.
      [[noreturn]] void
      fail (const toml::node &n, const std::string &key, const std::string &problem) const
      {
        std::ostringstream m;
        m << file_;
        if (n.source ().begin.line > 0)
          m << ':' << n.source ().begin.line;
        m << ": " << prefix_ << key << ": " << problem;
        throw ConfigError (m.str ());
      }

      [[noreturn]] void missing (const std::string &key) const
      {
        // A missing key has no line; the table's own line, when it has one, shows where.
        std::ostringstream m;
        m << file_;
        if (table_.source ().begin.line > 0)
          m << ':' << table_.source ().begin.line;
        m << ": " << prefix_ << key << ": missing";
        throw ConfigError (m.str ());
      }

    private:
      // Integers become decimal text here. An array inside an array ends in the fault below, as do
      // booleans, floats and dates.
      std::string word (const toml::node &n, const std::string &key) const
      {
        if (n.is_string ())
          return n.value<std::string> ().value ();
        if (n.is_integer ())
          return std::to_string (n.value<long long> ().value ());
        fail (n, key, "must be a string, an integer or a list of them");
      }

      const std::string &file_;
      const toml::table &table_;
      const std::string prefix_;
    };

    bool valid_name (const std::string &name)
    {
      // The lambda takes unsigned char because isalnum is undefined for negative char values,
      // which bytes outside ASCII can be.
      return !name.empty () && name.size () <= 64
             && std::all_of (name.begin (), name.end (), [] (unsigned char c) {
                  return std::isalnum (c) || c == '-' || c == '_';
                });
    }

    bool valid_endpoint (const std::string &hostport)
    {
      // The last colon separates the port, so a host may contain colons itself: "[::1]:8080"
      // splits into "[::1]" and "8080". ":8080" and "host:" are refused.
      const auto colon = hostport.rfind (':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == hostport.size ())
        return false;
      const std::string port = hostport.substr (colon + 1);
      // At most five digits reach stol, so it can neither throw nor overflow; 65536 passes this
      // test and is refused by the next. Port 0 is accepted.
      if (port.size () > 5 || !std::all_of (port.begin (), port.end (), ::isdigit))
        return false;
      return std::stol (port) <= 65535;
    }

    std::string endpoint (const Reader &r, const std::string &key)
    {
      const std::string e = r.text (key, "");
      // An empty text is treated like an absent key, so both give an empty endpoint.
      if (!e.empty () && !valid_endpoint (e))
        r.fail (*r.find (key), key, "must be HOST:PORT");
      return e;
    }

    ServerConfig read_server (const std::string &file, const toml::table &t, std::size_t index)
    {
      const Reader r (file, t, "server[" + std::to_string (index) + "].");
      // Must come before the check for unknown keys, which would also refuse these but without
      // saying where they belong.
      for (const char *global : { "tls-ca", "tls-cert", "tls-key", "tls-required", "timeout" })
        if (const toml::node *n = r.find (global))
          r.fail (*n, global, "set for all servers at the top of the file (one ORB serves them)");
      r.only (server_keys, query_option_names ());
      ServerConfig s;
      s.name = r.required_text ("name");
      if (!valid_name (s.name))
        r.fail (*r.find ("name"), "name", "only letters, digits, '-' and '_' (at most 64)");
      s.target = r.required_text ("target");
      // The session outlives a run of the collector, so its Wsid must be one the next run
      // names again.
      if (!r.find ("wsid"))
        r.missing ("wsid");
      // The fallback is never used, since an absent wsid was refused above; an explicit 0 is
      // accepted. The 32-bit bounds make the cast to long lossless.
      s.wsid = static_cast<long> (r.number ("wsid", 0, INT32_MIN, INT32_MAX));
      s.domain = r.text ("domain", "");
      s.user = r.text ("user", "");
      s.userid = static_cast<long> (r.number ("userid", 0, INT32_MIN, INT32_MAX));
      s.terminal = r.text ("terminal", "");
      s.token_file = r.text ("token-file", "");
      s.heartbeat = std::chrono::seconds (r.number ("heartbeat", 30, 1, 86400));
      // Unlike heartbeat, which starts at 1, this may be 0. The upper bound is seven days, 604800
      // seconds.
      s.resync_every = std::chrono::seconds (r.number ("resync-every", 600, 0, 7 * 86400));
      s.page_size = static_cast<long> (r.number ("page-size", 500, 1, 100000));
      s.conditions = r.words ("condition");
      // The query options keep the file's order (a table's keys are sorted), as the
      // client's options keep the command line's.
      std::vector<std::pair<std::uint32_t, std::string>> placed;
      for (auto &&[key, node] : t)
        {
          const std::string name (key.str ());
          const auto &q = query_option_names ();
          if (std::find (q.begin (), q.end (), name) != q.end ())
            placed.emplace_back (node.source ().begin.line, name);
        }
      std::sort (placed.begin (), placed.end ());
      for (const auto &p : placed)
        s.query.emplace_back (p.second, r.words (p.second));
      return s;
    }

    void read_servers (Config &c, const Reader &top)
    {
      const toml::node *n = top.find ("server");
      if (!n)
        return;
      const toml::array *servers = n->as_array ();
      // Guarantees that every element is a table, which the unchecked as_table below depends on.
      if (!servers || !servers->is_array_of_tables ())
        top.fail (*n, "server", "must be tables: [[server]]");
      std::set<std::string> names;
      for (std::size_t i = 0; i < servers->size (); ++i)
        {
          const toml::table &t = *servers->get (i)->as_table ();
          ServerConfig s = read_server (c.file, t, i);
          // Names are compared exactly, case included. The fault is placed at the second server's
          // name, with its index counted from 0.
          if (!names.insert (s.name).second)
            Reader (c.file, t, "server[" + std::to_string (i) + "].")
              .fail (*t.get ("name"), "name", "\"" + s.name + "\" is configured twice");
          c.servers.push_back (std::move (s));
        }
    }

    void read_sinks (Config &c, const Reader &top)
    {
      const toml::node *n = top.find ("sink");
      if (!n)
        return;
      if (!n->is_table ())
        top.fail (*n, "sink", "must be a table: [sink.jsonl], [sink.nats]");
      const Reader sinks (c.file, *n->as_table (), "sink.");
      sinks.only (sink_keys);
      // The table's presence alone enables the sink: an empty [sink.jsonl] writes to "-".
      if (const toml::node *j = sinks.find ("jsonl"))
        {
          if (!j->is_table ())
            sinks.fail (*j, "jsonl", "must be a table");
          const Reader r (c.file, *j->as_table (), "sink.jsonl.");
          r.only (jsonl_keys);
          c.jsonl.enabled = true;
          c.jsonl.path = r.text ("path", "-");
          if (c.jsonl.path.empty ())
            r.fail (*r.find ("path"), "path", "must not be empty (\"-\" for standard output)");
        }
      if (const toml::node *k = sinks.find ("nats"))
        {
          if (!k->is_table ())
            sinks.fail (*k, "nats", "must be a table");
          const Reader r (c.file, *k->as_table (), "sink.nats.");
          r.only (nats_keys);
          c.nats.enabled = true;
          c.nats.url = r.required_text ("url");
          // rfind from position 0 can match only at the start, so this is a prefix test; it is
          // case-sensitive.
          if (c.nats.url.rfind ("nats://", 0) != 0 && c.nats.url.rfind ("tls://", 0) != 0)
            r.fail (*r.find ("url"), "url", "must start with nats:// or tls://");
          c.nats.stream = r.text ("stream", "TOVUFM");
          if (!valid_name (c.nats.stream))
            r.fail (*r.find ("stream"), "stream", "only letters, digits, '-' and '_' (at most 64)");
          c.nats.duplicate_window =
            std::chrono::seconds (r.number ("duplicate-window", 120, 1, 7 * 86400));
        }
    }
  } // namespace

  bool ServerConfig::operator== (const ServerConfig &o) const
  {
    // The order within conditions and query counts: moving one query option above another in the
    // file makes two configurations unequal. A field added to ServerConfig must be added here, or
    // a change to it goes unnoticed.
    return name == o.name && target == o.target && wsid == o.wsid && domain == o.domain
           && user == o.user && userid == o.userid && terminal == o.terminal
           && token_file == o.token_file && heartbeat == o.heartbeat
           && resync_every == o.resync_every && page_size == o.page_size
           && conditions == o.conditions && query == o.query;
  }

  const std::vector<std::string> &query_option_names ()
  {
    // Serves both to accept the keys and to collect them in read_server, so a name added here is
    // stored in the server's query without further code.
    static const std::vector<std::string> names = {
      "category",   "type",      "level", "status", "alarm",        "fdn",           "cond-domain",
      "name-value", "time-type", "from",  "to",     "fdn-contains", "name-contains", "alarm-number"
    };
    return names;
  }

  Config parse_config (const std::string &text, const std::string &file)
  {
    toml::table table;
    try
      {
        table = toml::parse (text, file);
      }
    catch (const toml::parse_error &e)
      {
        // Syntax faults are rethrown as ConfigError in the same file:line form that Reader uses.
        std::ostringstream m;
        m << file << ':' << e.source ().begin.line << ": " << e.description ();
        throw ConfigError (m.str ());
      }
    Config c;
    c.file = file;
    const Reader top (file, table, "");
    top.only (top_keys);
    c.state = top.text ("state", c.state);
    // The fallback is Config's own default, which must not be empty: only then does an empty text
    // prove that the key is in the file and find returns a node.
    if (c.state.empty ())
      top.fail (*top.find ("state"), "state", "must not be empty");
    c.listen = endpoint (top, "listen");
    c.http = endpoint (top, "http");
    // The upper bound is 1099511627776; the LL is needed because shifting a plain int by 40 is
    // undefined.
    c.spool_limit = top.number ("spool-limit", c.spool_limit, 1000, 1LL << 40);
    c.timeout = static_cast<long> (top.number ("timeout", c.timeout, 0, 86400));
    c.tls_ca = top.text ("tls-ca", "");
    c.tls_cert = top.text ("tls-cert", "");
    c.tls_key = top.text ("tls-key", "");
    c.tls_required = top.flag ("tls-required", false);
    c.bidir = top.flag ("bidir", false);
    read_servers (c, top);
    read_sinks (c, top);
    return c;
  }

  Config load_config (const std::string &path)
  {
    std::ifstream in (path, std::ios::binary);
    if (!in)
      throw ConfigError (path + ": cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, which parses as an empty table and gives the defaults
    // with no servers and no sinks.
    text << in.rdbuf ();
    if (in.bad ())
      throw ConfigError (path + ": cannot be read");
    return parse_config (text.str (), path);
  }

} // namespace collector
