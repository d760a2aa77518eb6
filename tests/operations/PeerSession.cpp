/*
 * Turns an optional fragment size into ORB arguments and passes them to start.
 */
#include "PeerSession.h"

PeerSession::PeerSession (const char *fragment_size)
{
  PeerProcess::Options options;
  options.extra_args = { "--quiet" };
  std::string size = fragment_size != nullptr ? fragment_size : "";
  char arg0[] = "operations_test", id_option[] = "-ORBId", id[] = "fragments";
  char size_option[] = "-ORBFragmentSize";
  char *argv[] = { arg0, id_option, id, size_option, &size[0], nullptr };
  // Without a size argc is 1, so the list must end right after arg0.
  if (fragment_size == nullptr)
    argv[1] = nullptr;
  this->start (options, fragment_size != nullptr ? 5 : 1, argv);
}
