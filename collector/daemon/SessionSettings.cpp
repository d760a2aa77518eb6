/*
 * Turns the configuration into what the engine takes. A server's keys are first written out as a
 * command line, which the client's parsers read back; settings such as the page size and heartbeat
 * are copied over directly. For the engine, time-outs and TLS paths become ORB arguments. Usage
 * and listen address errors come out as ConfigError naming the configuration file.
 */
#include "SessionSettings.h"

#include "Arguments.h"
#include "Conditions.h"
#include "Engine.h"
#include "Session.h"

namespace collector
{
  namespace
  {
    const client::OptionSpec target_option = { "--target", "REF", "" };

    // The list holds pointers into the client's option tables, so those must stay in place until
    // the parse is over.
    std::vector<const client::OptionSpec *> specs ()
    {
      std::vector<const client::OptionSpec *> out = { &target_option };
      for (const auto &o : client::operator_options ())
        out.push_back (&o);
      for (const auto &o : client::query_condition_options ())
        out.push_back (&o);
      return out;
    }

    std::vector<std::string> arguments (const ServerConfig &s)
    {
      std::vector<std::string> a = { "--target", s.target, "--wsid", std::to_string (s.wsid) };
      // An empty value leaves its option out, so the parser takes it as not given. A userid of 0
      // is turned into an empty value for that, while wsid is passed even when 0.
      auto add = [&a] (const char *option, const std::string &value) {
        if (!value.empty ())
          a.insert (a.end (), { option, value });
      };
      add ("--domain", s.domain);
      add ("--user", s.user);
      add ("--userid", s.userid ? std::to_string (s.userid) : "");
      add ("--terminal", s.terminal);
      add ("--token-file", s.token_file);
      // A key with the values a and b becomes --key a --key b. These bypass add, so an empty value
      // is still passed.
      for (const auto &[name, values] : s.query)
        for (const auto &v : values)
          a.insert (a.end (), { "--" + name, v });
      return a;
    }
  } // namespace

  ServerSettings server_settings (const Config &config, const ServerConfig &s)
  {
    ServerSettings out;
    out.name = s.name;
    try
      {
        const client::ParsedArgs a = client::parse_arguments (arguments (s), specs ());
        out.target = client::target_of (a);
        out.op = client::make_op_info (a, true);
        out.query = client::make_query_cond (a);
        const client::ExFilters ex = client::make_ex_filters (a);
        out.ex.given = ex.given;
        out.ex.fdn_contains = ex.text1;
        out.ex.name_contains = ex.text2;
        out.ex.numbers = ex.numbers;
      }
    catch (const client::UsageError &e)
      {
        throw ConfigError (config.file + ": server " + s.name + ": " + e.what ());
      }
    out.conditions.length (static_cast<CORBA::ULong> (s.conditions.size ()));
    for (std::size_t i = 0; i < s.conditions.size (); ++i)
      out.conditions[static_cast<CORBA::ULong> (i)] = s.conditions[i].c_str ();
    out.page_size = static_cast<CORBA::Long> (s.page_size);
    out.heartbeat = s.heartbeat;
    out.resync_every = s.resync_every;
    // A daemon keeps trying: a server refused today may be mended tomorrow.
    out.retry_first_failure = true;
    return out;
  }

  EngineSettings engine_settings (const Config &c)
  {
    EngineSettings out;
    const long long round_trip_ms = c.timeout * 1000LL;
    // A timeout of 30 gives 30000 ms per round trip but 10000 to connect; 5 gives 5000 for both; 0
    // stays 0 for the round trip, and connecting is still bounded at 10000.
    const long long connect_ms =
      round_trip_ms == 0 || round_trip_ms > 10000 ? 10000 : round_trip_ms;
    out.orb_args = { "tovufm-collector", "-ORBRoundTripTimeout", std::to_string (round_trip_ms),
                     "-ORBConnectTimeout", std::to_string (connect_ms) };
    const std::pair<const std::string *, const char *> files[] = {
      { &c.tls_ca, "-ORBSSLCAFile" },
      { &c.tls_cert, "-ORBSSLCertFile" },
      { &c.tls_key, "-ORBSSLPrivateKey" }
    };
    for (const auto &[value, option] : files)
      if (!value->empty ())
        out.orb_args.insert (out.orb_args.end (), { option, *value });
    if (c.tls_required)
      out.orb_args.insert (out.orb_args.end (), { "-ORBSSLRequired", "1" });
    out.listen = c.listen;
    out.bidir = c.bidir;
    // The endpoint built here is dropped, as EngineOrb builds its own; the call serves to report a
    // malformed address under the file's name.
    if (!c.listen.empty ())
      try
        {
          listen_endpoint (c.listen);
        }
      catch (const SettingsError &e)
        {
          throw ConfigError (c.file + ": listen: " + e.what ());
        }
    return out;
  }

} // namespace collector
