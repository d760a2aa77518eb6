// Fixture paths of operation parameters: "op.in.param", "op.out.param", "op.result".
#ifndef TOVUFM_PEER_PATHS_H
#define TOVUFM_PEER_PATHS_H

#include <string>

#include "OmniFixture.h"

namespace peer
{

  // For "subscribe" and "conditions" this gives "subscribe.in.conditions".
  inline std::string in_path (const char *op, const char *param)
  {
    return std::string (op) + ".in." + param;
  }
  inline std::string out_path (const char *op, const char *param)
  {
    return std::string (op) + ".out." + param;
  }
  inline CORBA::Long fixture_result (const char *op)
  {
    return peer_fixture::fixture_long (std::string (op) + ".result");
  }

  // A difference throws Mismatch, so call this inside serve, which logs it and answers BAD_PARAM.
  template <class T> void check_in (const T &value, const char *op, const char *param)
  {
    omni_fixture::check (value, in_path (op, param));
  }
  inline void check_in_string (const char *value, const char *op, const char *param)
  {
    omni_fixture::check_string (value, in_path (op, param));
  }
  // The caller owns the new object and passes it on as an out parameter or holds it in a _var.
  template <class T> T *make_out (const char *op, const char *param)
  {
    return omni_fixture::make_new<T> (out_path (op, param));
  }
  // The counterpart for values returned without a heap object.
  template <class T> T make_out_value (const char *op, const char *param)
  {
    return omni_fixture::make_value<T> (out_path (op, param));
  }

} // namespace peer

#endif
