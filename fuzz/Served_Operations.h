// What the fuzz server's checking servants take and give, operation by operation: the
// in-values a request carries (read back to tell whether the body decodes and holds the
// fixtures the servant accepts) and the result and out-values of its NO_EXCEPTION reply,
// which are fixed. fuzz_request checks the replies against them; fuzz_make_seeds writes
// the requests whose in-values are the fixtures, so that every operation is answered.
#ifndef TOVUFM_FUZZ_SERVED_OPERATIONS_H
#define TOVUFM_FUZZ_SERVED_OPERATIONS_H

#include "tao/CDR.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovufm_fuzz
{
  /// What the in-values of a request body told.
  struct In_Values
  {
    bool decoded = false;
    /// Every in-value is the fixture its servant checks it against.
    bool fixtures = true;
    /// subscribe's consumer was a nil reference (its result says so).
    bool nil_reference = false;
  };

  struct Served_Operation;

  /// The operation named @a name, or null when the servants have none of that name.
  const Served_Operation *served_operation (const std::string &name);
  /// Every operation, in the order of the skeletons.
  std::vector<const Served_Operation *> served_operations ();

  const char *name_of (const Served_Operation &op);
  /// "manager", "supplier" or "consumer": the object of the fuzz server that has it.
  const char *object_of (const Served_Operation &op);

  /// Reads the in-values from @a body, positioned where they start.
  In_Values read_in_values (const Served_Operation &op, TAO_InputCDR &body);
  /// Writes the fixtures of the in-values, as a client that passes the checks does.
  void write_in_values (const Served_Operation &op, TAO_OutputCDR &body);

  /// The octets of the NO_EXCEPTION reply body to a request whose in-values told @a in,
  /// in this host's byte order (the one the ORB writes) and the GIOP minor version given,
  /// for a body starting @a offset octets after the start of its message (CDR aligns from
  /// there).
  std::vector<std::uint8_t>
  reply_body (const Served_Operation &op, const In_Values &in, unsigned minor, std::size_t offset);
}

#endif /* TOVUFM_FUZZ_SERVED_OPERATIONS_H */
