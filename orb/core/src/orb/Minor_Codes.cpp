// The minor code table: the ORB's vendor codes (the GIOP transport's and TLS tables, the
// naming client's code, the server side's and the POA's codes) and the OMG standard codes
// this ORB raises or a server commonly sends.
#include "tao/Minor_Codes.h"
#include "tao/Naming_Resolver.h"
#include "tao/SystemException.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tao/Server_Minor_Codes.h"
#include "tls/TLS_Minor_Codes.h"

#include <cstring>

namespace
{
  const CORBA::ULong omg = CORBA::OMGVMCID;

// One row per code of a table macro. The value comes from the constant of that name, so the offset
// column is not used here, and #name turns the same word into the printed name. The macro is
// defined again before each group because the constants of each group live in a namespace of their
// own.
#define TAO_MINOR_CODE_ROW(name, offset, reason) { "", TAO::giop::minor::name, #name, reason },

  // The rows are searched from the top. For vendor codes the first row with the value wins, so a
  // new code must not reuse a value already listed. Standard codes may repeat a value as long as
  // the exception differs.
  const TAO::Minor_Code table[] = {
    TAO_GIOP_MINOR_CODE_TABLE (TAO_MINOR_CODE_ROW)
#undef TAO_MINOR_CODE_ROW
#define TAO_MINOR_CODE_ROW(name, offset, reason) { "", TAO::tls::minor::name, #name, reason },
      TAO_TLS_MINOR_CODE_TABLE (TAO_MINOR_CODE_ROW){
        "", TAO::Naming::name_not_resolved, "name_not_resolved",
        "the naming service has no object under that name" },
  // What this ORB's server side answers with: its own codes, then the POA's, which a
  // client of such a server receives.
#undef TAO_MINOR_CODE_ROW
#define TAO_MINOR_CODE_ROW(name, offset, reason) { "", TAO::server::minor::name, #name, reason },
    TAO_SERVER_MINOR_CODE_TABLE (TAO_MINOR_CODE_ROW)
#undef TAO_MINOR_CODE_ROW
#define TAO_MINOR_CODE_ROW(name, offset, reason) \
  { "", TAO::Portable_Server::minor::name, #name, reason },
      TAO_POA_MINOR_CODE_TABLE (TAO_MINOR_CODE_ROW)
#undef TAO_MINOR_CODE_ROW

        { "UNKNOWN", omg | 1, "OMG 1",
          "the server raised a user exception this client does not know" },
    { "UNKNOWN", omg | 2, "OMG 2", "the server raised a non-standard system exception" },
    { "BAD_PARAM", omg | 1, "OMG 1", "no value factory is registered for the value type" },
    { "BAD_PARAM", omg | 6, "OMG 6", "wrong type for an abstract interface" },
    { "BAD_PARAM", omg | 7, "OMG 7", "the reference has an unknown scheme" },
    { "BAD_PARAM", omg | 8, "OMG 8", "the reference has a malformed address" },
    { "BAD_PARAM", omg | 9, "OMG 9", "the reference or name is malformed" },
    { "BAD_PARAM", omg | 10, "OMG 10", "the reference file cannot be read or holds no reference" },
    { "IMP_LIMIT", omg | 1, "OMG 1", "no usable profile in the reference" },
    { "INV_OBJREF", omg | 1, "OMG 1", "the reference lacks wchar code set support" },
    { "INV_OBJREF", omg | 2, "OMG 2",
      "a code set component is required for wchar or wstring data" },
    { "MARSHAL", omg | 1, "OMG 1", "no value factory for a received value" },
    { "MARSHAL", omg | 4, "OMG 4", "a local object cannot be marshalled" },
    { "BAD_OPERATION", omg | 2, "OMG 2", "the target does not know the operation" },
    { "BAD_INV_ORDER", omg | 3, "OMG 3", "the operation would deadlock" },
    { "BAD_INV_ORDER", omg | 4, "OMG 4", "the ORB has shut down" },
    { "TRANSIENT", omg | 1, "OMG 1",
      "the server discarded the request (overloaded or holding requests)" },
    { "TRANSIENT", omg | 2, "OMG 2", "no usable profile in the reference" },
    { "TRANSIENT", omg | 3, "OMG 3", "the request was cancelled" },
    { "TRANSIENT", omg | 4, "OMG 4", "the server's object adapter was destroyed" },
    { "OBJECT_NOT_EXIST", omg | 1, "OMG 1", "an unactivated value was passed as a reference" },
    { "OBJECT_NOT_EXIST", omg | 2, "OMG 2", "the server has no object adapter for the reference" },
    { "OBJ_ADAPTER", omg | 1, "OMG 1", "the server's adapter activator failed" },
    { "OBJ_ADAPTER", omg | 3, "OMG 3", "the server has no default servant" },
    { "OBJ_ADAPTER", omg | 4, "OMG 4", "the server has no servant manager" },
    { "DATA_CONVERSION", omg | 1, "OMG 1",
      "a character does not map to the transmission code set" },
  };

#undef TAO_MINOR_CODE_ROW

  // Counted from the array itself, so that adding a row needs no other change.
  const CORBA::ULong table_size = sizeof table / sizeof table[0];
}

// Returns a row of the static table, which the caller must not free, or null for an unknown code.
const TAO::Minor_Code *
TAO::find_minor_code (const char *exception_name, CORBA::ULong minor)
{
  // Standard codes mean something only together with their exception.
  bool const standard = (minor & 0xfffff000U) == CORBA::OMGVMCID;
  // For minor OMGVMCID | 4 with "TRANSIENT", the walk passes the MARSHAL and BAD_INV_ORDER rows of
  // the same value and stops at "the server's object adapter was destroyed".
  for (const Minor_Code &code : table)
    {
      if (code.value != minor)
        continue;
      // A vendor code matches by value alone, so the exception name may then be null. A standard
      // code with a null name matches nothing, because its row could not be chosen among several
      // exceptions.
      if (!standard
          || (exception_name != nullptr && std::strcmp (code.exception, exception_name) == 0))
        return &code;
    }
  return nullptr;
}

// Gives the whole table for listing, with its length in count. The rows are in table order, not
// sorted by value, and stay valid for the life of the program.
const TAO::Minor_Code *
TAO::minor_codes (CORBA::ULong &count)
{
  count = table_size;
  return table;
}
