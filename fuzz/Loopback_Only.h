// Keeps a fuzz target's connections on this machine (see Loopback_Only.cpp).
#ifndef TOVUFM_FUZZ_LOOPBACK_ONLY_H
#define TOVUFM_FUZZ_LOOPBACK_ONLY_H

namespace tovufm_fuzz
{
  /// From now on, connections go to loopback port @a port alone (0: any loopback port).
  void allow_only_port (unsigned short port);
}

#endif /* TOVUFM_FUZZ_LOOPBACK_ONLY_H */
