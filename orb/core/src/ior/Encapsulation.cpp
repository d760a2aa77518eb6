#include "ior/Encapsulation.h"

#include "tao/CORBA_String.h"

#include <cstring>
#include <string>

TAO::details::Encapsulation_Reader::Encapsulation_Reader (const CORBA::Octet *data, size_t length)
{
  if (data == nullptr || length == 0)
    return;
  const char *start = reinterpret_cast<const char *> (data);
  if (reinterpret_cast<std::uintptr_t> (data) % ACE_CDR::MAX_ALIGNMENT != 0)
    {
      this->copy_.reset (new std::uint64_t[length / sizeof (std::uint64_t) + 1]);
      std::memcpy (this->copy_.get (), data, length);
      start = reinterpret_cast<const char *> (this->copy_.get ());
    }
  this->cdr_.reset (new TAO_InputCDR (start, length));
  CORBA::Octet order = 0;
  if (!this->cdr_->read_octet (order) || order > 1)
    return;
  this->cdr_->reset_byte_order (order);
  this->ok_ = true;
}

void
TAO::details::begin_encapsulation (TAO_OutputCDR &cdr)
{
  cdr.write_octet (static_cast<CORBA::Octet> (ACE_CDR_BYTE_ORDER));
}

void
TAO::details::copy_out (const TAO_OutputCDR &cdr, IOP::OctetSeq &octets)
{
  octets.length (static_cast<CORBA::ULong> (cdr.total_length ()));
  CORBA::Octet *out = octets.get_buffer (false);
  for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
    {
      std::memcpy (out, b->rd_ptr (), b->length ());
      out += b->length ();
    }
}

bool
TAO::details::read_std_string (TAO_InputCDR &cdr, std::string &s)
{
  CORBA::String_var tmp;
  if (!(cdr >> tmp.out ()))
    return false;
  s = tmp.in ();
  return true;
}
