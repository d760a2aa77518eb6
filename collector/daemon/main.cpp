// tovufm-collector: one collector for many fault managers (see Daemon.h).
#include <malloc.h>

#include <cstring>
#include <iostream>
#include <string>

#include "Daemon.h"

namespace
{
  const char *const usage =
    "usage: tovufm-collector [--config PATH] [--check-config]\n"
    "  --config PATH    the configuration (default /etc/tovufm/collector.toml)\n"
    "  --check-config   read and check the configuration, start nothing\n"
    "SIGHUP reads the configuration again and opens the JSON Lines file anew;\n"
    "SIGTERM or SIGINT stop. Exit status: 0 stopped, 1 the state cannot be used,\n"
    "2 the command line or the configuration is wrong.\n";
}

int
main (int argc, char **argv)
{
  // Each of the hundreds of upcall threads would otherwise get a malloc arena of its own,
  // and the memory freed in one is not reused by the others: a few arenas for them all.
  mallopt (M_ARENA_MAX, 4);
  std::string config = "/etc/tovufm/collector.toml";
  bool check_only = false;
  for (int i = 1; i < argc; ++i)
    {
      const std::string arg = argv[i];
      if (arg == "--config" && i + 1 < argc)
        config = argv[++i];
      else if (arg.rfind ("--config=", 0) == 0)
        config = arg.substr (9);
      else if (arg == "--check-config")
        check_only = true;
      else if (arg == "--help")
        {
          std::cout << usage;
          return 0;
        }
      else
        {
          std::cerr << "tovufm-collector: unknown argument '" << arg << "'\n" << usage;
          return collector::exit_usage;
        }
    }
  return check_only ? collector::check_config (config) : collector::run_daemon (config);
}
