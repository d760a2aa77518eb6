/*
 * Starts the plain session with a quiet peer and a bare ORB.
 */
#include "PeerSession.h"

PeerSession::PeerSession ()
{
  PeerProcess::Options options;
  options.extra_args = { "--quiet" };
  char arg0[] = "operations_test";
  char *argv[] = { arg0, nullptr };
  this->start (options, 1, argv);
}
