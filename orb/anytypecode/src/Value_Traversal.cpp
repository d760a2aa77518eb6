// Stepping over and copying CDR values by their type codes.
//
// One walk serves both: it reads each item from the input and, when copying, writes it to
// the output right away, so the copy is in native order and aligned for where it lands.
// Every count is checked against the octets left before it drives a loop, and every
// nesting (members, elements, Anys, values) counts against TAO::TypeCode::max_nesting,
// so hostile input ends in a failure, not in a long loop or a deep stack.
#include "tao/AnyTypeCode/Marshal.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/CDR.h"
#include "tao/CDR_Wide_Chars.h"
#include "tao/CORBA_String.h"

#include "TypeCode_Kinds.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <map>
#include <new>
#include <unordered_map>
#include <vector>

using TAO::TypeCode::Access;

namespace
{
  CORBA::Long const value_tag_min = 0x7fffff00;
  CORBA::ULong const indirection_tag = 0xffffffffU;

  class Traversal
  {
  public:
    Traversal (TAO_InputCDR &in, TAO_OutputCDR *out) : in_ (in), out_ (out) {}

    bool value (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      if (depth > TAO::TypeCode::max_nesting)
        return false;
      tc = Access::unalias (tc);
      if (tc == nullptr)
        return false;

      switch (tc->kind ())
        {
        case CORBA::tk_null:
        case CORBA::tk_void:
          return true;
        case CORBA::tk_short:
          return this->basic<CORBA::Short> (&TAO_InputCDR::read_short);
        case CORBA::tk_ushort:
          return this->basic<CORBA::UShort> (&TAO_InputCDR::read_ushort);
        case CORBA::tk_long:
          return this->basic<CORBA::Long> (&TAO_InputCDR::read_long);
        case CORBA::tk_ulong:
          return this->basic<CORBA::ULong> (&TAO_InputCDR::read_ulong);
        case CORBA::tk_longlong:
          return this->basic<CORBA::LongLong> (&TAO_InputCDR::read_longlong);
        case CORBA::tk_ulonglong:
          return this->basic<CORBA::ULongLong> (&TAO_InputCDR::read_ulonglong);
        case CORBA::tk_float:
          return this->basic<CORBA::Float> (&TAO_InputCDR::read_float);
        case CORBA::tk_double:
          return this->basic<CORBA::Double> (&TAO_InputCDR::read_double);
        case CORBA::tk_longdouble:
          return this->basic<CORBA::LongDouble> (&TAO_InputCDR::read_longdouble);
        case CORBA::tk_boolean:
          {
            CORBA::Boolean x = false;
            return this->in_.read_boolean (x)
                   && (this->out_ == nullptr || this->out_->write_boolean (x));
          }
        case CORBA::tk_char:
          {
            CORBA::Char x = 0;
            return this->in_.read_char (x) && (this->out_ == nullptr || this->out_->write_char (x));
          }
        case CORBA::tk_octet:
          {
            CORBA::Octet x = 0;
            return this->in_.read_octet (x)
                   && (this->out_ == nullptr || this->out_->write_octet (x));
          }
        case CORBA::tk_wchar:
          {
            CORBA::WChar x = 0;
            return TAO::Wide_Chars::read_char (this->in_, x)
                   && (this->out_ == nullptr || TAO::Wide_Chars::write_char (*this->out_, x));
          }
        case CORBA::tk_enum:
          {
            CORBA::ULong x = 0;
            return this->in_.read_ulong (x) && x < Access::member_count (tc)
                   && (this->out_ == nullptr || *this->out_ << x);
          }
        case CORBA::tk_string:
          return this->string (Access::length (tc));
        case CORBA::tk_wstring:
          return this->wstring (Access::length (tc));
        case CORBA::tk_fixed:
          return this->octets ((static_cast<CORBA::ULong> (Access::digits (tc)) + 2) / 2);
        case CORBA::tk_any:
          return this->any (depth);
        case CORBA::tk_TypeCode:
          {
            CORBA::TypeCode_var t;
            return (this->in_ >> t.out ()) && (this->out_ == nullptr || *this->out_ << t.in ());
          }
        case CORBA::tk_Principal:
          return this->octet_sequence ();
        case CORBA::tk_objref:
        case CORBA::tk_component:
        case CORBA::tk_home:
          return this->ior ();
        case CORBA::tk_abstract_interface:
          {
            CORBA::Boolean is_object = false;
            if (!this->in_.read_boolean (is_object)
                || (this->out_ != nullptr && !this->out_->write_boolean (is_object)))
              return false;
            return is_object ? this->ior () : this->value_type (nullptr, depth);
          }
        case CORBA::tk_struct:
          return this->members (tc, depth);
        case CORBA::tk_except:
          // An exception travels as its repository id followed by its members.
          return this->string (0) && this->members (tc, depth);
        case CORBA::tk_union:
          return this->union_value (tc, depth);
        case CORBA::tk_sequence:
          return this->sequence (tc, depth);
        case CORBA::tk_array:
          return this->elements (Access::content (tc), Access::length (tc), depth);
        case CORBA::tk_value:
        case CORBA::tk_event:
        case CORBA::tk_value_box:
          return this->value_type (tc, depth);
        default:
          // native and local interfaces have no CDR form.
          return false;
        }
    }

  private:
    template <typename T> bool basic (ACE_CDR::Boolean (TAO_InputCDR::*read) (T &))
    {
      T x{};
      return (this->in_.*read) (x) && (this->out_ == nullptr || *this->out_ << x);
    }

    bool octets (CORBA::ULong n)
    {
      if (n > this->in_.length ())
        return false;
      if (this->out_ == nullptr)
        return this->in_.skip_bytes (n);
      const char *p = this->in_.rd_ptr ();
      return this->in_.skip_bytes (n)
             && this->out_->write_octet_array (reinterpret_cast<const CORBA::Octet *> (p), n);
    }

    bool string (CORBA::ULong bound)
    {
      if (this->out_ == nullptr)
        {
          CORBA::ULong len = 0;
          if (!this->in_.read_ulong (len))
            return false;
          if (len == 0)
            return true; // some ORBs send "" so
          return len <= this->in_.length () && this->in_.rd_ptr ()[len - 1] == '\0'
                 && (bound == 0 || len - 1 <= bound) && this->in_.skip_bytes (len);
        }
      CORBA::String_var s;
      return (this->in_ >> s.out ()) && (bound == 0 || std::strlen (s.in ()) <= bound)
             && (*this->out_ << s.in ());
    }

    bool wstring (CORBA::ULong bound)
    {
      CORBA::WString_var s;
      return (this->in_ >> s.out ()) && s.in () != nullptr
             && (bound == 0 || std::wcslen (s.in ()) <= bound)
             && (this->out_ == nullptr || *this->out_ << s.in ());
    }

    bool count (CORBA::ULong &n)
    {
      return this->in_.read_ulong (n) && n <= this->in_.length ()
             && (this->out_ == nullptr || *this->out_ << n);
    }

    bool octet_sequence ()
    {
      CORBA::ULong n = 0;
      return this->count (n) && this->octets (n);
    }

    /// An IOR: type id, then tagged profiles whose data are encapsulations (copied as they
    /// are, since they carry their own byte order).
    bool ior ()
    {
      CORBA::ULong profiles = 0;
      if (!this->string (0) || !this->count (profiles))
        return false;
      for (CORBA::ULong i = 0; i != profiles; ++i)
        {
          CORBA::ULong tag = 0;
          if (!this->in_.read_ulong (tag) || (this->out_ != nullptr && !(*this->out_ << tag))
              || !this->octet_sequence ())
            return false;
        }
      return true;
    }

    bool any (CORBA::ULong depth)
    {
      CORBA::TypeCode_var t;
      if (!(this->in_ >> t.out ()) || (this->out_ != nullptr && !(*this->out_ << t.in ())))
        return false;
      return this->value (t.in (), depth + 1);
    }

    bool members (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      CORBA::ULong const n = Access::member_count (tc);
      for (CORBA::ULong i = 0; i != n; ++i)
        if (!this->value (Access::member_type (tc, i), depth + 1))
          return false;
      return true;
    }

    bool discriminator (CORBA::TCKind kind, const CORBA::TypeCode *disc, CORBA::ULongLong &v)
    {
      switch (kind)
        {
        case CORBA::tk_short:
          {
            CORBA::Short x = 0;
            if (!this->in_.read_short (x) || (this->out_ != nullptr && !(*this->out_ << x)))
              return false;
            v = static_cast<CORBA::ULongLong> (static_cast<CORBA::LongLong> (x));
            return true;
          }
        case CORBA::tk_long:
          {
            CORBA::Long x = 0;
            if (!this->in_.read_long (x) || (this->out_ != nullptr && !(*this->out_ << x)))
              return false;
            v = static_cast<CORBA::ULongLong> (static_cast<CORBA::LongLong> (x));
            return true;
          }
        case CORBA::tk_ushort:
          {
            CORBA::UShort x = 0;
            if (!this->in_.read_ushort (x) || (this->out_ != nullptr && !(*this->out_ << x)))
              return false;
            v = x;
            return true;
          }
        case CORBA::tk_ulong:
        case CORBA::tk_enum:
          {
            CORBA::ULong x = 0;
            if (!this->in_.read_ulong (x) || (this->out_ != nullptr && !(*this->out_ << x)))
              return false;
            v = x;
            return kind != CORBA::tk_enum || x < Access::member_count (disc);
          }
        case CORBA::tk_longlong:
        case CORBA::tk_ulonglong:
          {
            CORBA::ULongLong x = 0;
            if (!this->in_.read_ulonglong (x) || (this->out_ != nullptr && !(*this->out_ << x)))
              return false;
            v = x;
            return true;
          }
        case CORBA::tk_boolean:
          {
            CORBA::Boolean x = false;
            if (!this->in_.read_boolean (x)
                || (this->out_ != nullptr && !this->out_->write_boolean (x)))
              return false;
            v = x ? 1 : 0;
            return true;
          }
        case CORBA::tk_char:
          {
            CORBA::Char x = 0;
            if (!this->in_.read_char (x) || (this->out_ != nullptr && !this->out_->write_char (x)))
              return false;
            v = static_cast<unsigned char> (x);
            return true;
          }
        case CORBA::tk_wchar:
          {
            CORBA::WChar x = 0;
            if (!TAO::Wide_Chars::read_char (this->in_, x)
                || (this->out_ != nullptr && !TAO::Wide_Chars::write_char (*this->out_, x)))
              return false;
            v = static_cast<std::uint32_t> (x);
            return true;
          }
        default:
          return false;
        }
    }

    /// The discriminator, then the member its value selects (the default member when no
    /// label matches, nothing more when there is no default).
    bool union_value (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      const CORBA::TypeCode *disc = Access::unalias (Access::discriminator (tc));
      CORBA::ULongLong v = 0;
      if (disc == nullptr || !this->discriminator (disc->kind (), disc, v))
        return false;
      CORBA::Long const selected = this->selected_member (tc, v);
      if (selected < 0)
        return true;
      return this->value (Access::member_type (tc, static_cast<CORBA::ULong> (selected)),
                          depth + 1);
    }

    /// The member whose label is @a v (the first, should labels repeat), else the default
    /// index. A union of many members gets an index of its labels, made once per walk: a
    /// sequence of such unions must not cost a scan of every label per element.
    CORBA::Long selected_member (const CORBA::TypeCode *tc, CORBA::ULongLong v)
    {
      CORBA::Long const default_index = Access::default_index (tc);
      CORBA::ULong const n = Access::member_count (tc);
      if (n <= labels_scanned)
        {
          for (CORBA::ULong i = 0; i != n; ++i)
            if (static_cast<CORBA::Long> (i) != default_index && Access::label (tc, i) == v)
              return static_cast<CORBA::Long> (i);
          return default_index;
        }
      auto known = this->label_indexes_.find (tc);
      if (known == this->label_indexes_.end ())
        {
          Label_Index index;
          // The index holds the type code: a type code read from an Any inside the value
          // may go before the walk ends, and another could take its address.
          index.type = CORBA::TypeCode::_duplicate (const_cast<CORBA::TypeCode *> (tc));
          for (CORBA::ULong i = 0; i != n; ++i)
            if (static_cast<CORBA::Long> (i) != default_index)
              index.members.emplace (Access::label (tc, i), static_cast<CORBA::Long> (i));
          known = this->label_indexes_.emplace (tc, std::move (index)).first;
        }
      auto const found = known->second.members.find (v);
      return found == known->second.members.end () ? default_index : found->second;
    }

    bool sequence (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      CORBA::ULong const bound = Access::length (tc);
      CORBA::ULong n = 0;
      if (!this->count (n) || (bound != 0 && n > bound))
        return false;
      return this->elements (Access::content (tc), n, depth);
    }

    /// @a n elements; each takes at least one octet, so @a n cannot exceed what is left.
    bool elements (const CORBA::TypeCode *element, CORBA::ULong n, CORBA::ULong depth)
    {
      const CORBA::TypeCode *plain = Access::unalias (element);
      if (plain == nullptr || n > this->in_.length ())
        return false;
      if (n == 0)
        return true;
      switch (plain->kind ())
        {
        case CORBA::tk_octet:
        case CORBA::tk_char:
        case CORBA::tk_boolean:
          return this->block<CORBA::Octet> (n, &TAO_InputCDR::read_octet_array,
                                            &ACE_OutputCDR::write_octet_array);
        case CORBA::tk_short:
        case CORBA::tk_ushort:
          return this->block<CORBA::Short> (n, &TAO_InputCDR::read_short_array,
                                            &ACE_OutputCDR::write_short_array);
        case CORBA::tk_long:
        case CORBA::tk_ulong:
        case CORBA::tk_float:
          return this->block<CORBA::Long> (n, &TAO_InputCDR::read_long_array,
                                           &ACE_OutputCDR::write_long_array);
        case CORBA::tk_longlong:
        case CORBA::tk_ulonglong:
        case CORBA::tk_double:
          return this->block<CORBA::LongLong> (n, &TAO_InputCDR::read_longlong_array,
                                               &ACE_OutputCDR::write_longlong_array);
        default:
          for (CORBA::ULong i = 0; i != n; ++i)
            if (!this->value (plain, depth + 1))
              return false;
          return true;
        }
    }

    /// A run of fixed-size items of the same width, in one array call each way (the
    /// width alone decides the swapping, so booleans travel as octets, floats as longs).
    template <typename T>
    bool block (CORBA::ULong n, ACE_CDR::Boolean (TAO_InputCDR::*read) (T *, ACE_CDR::ULong),
                ACE_CDR::Boolean (ACE_OutputCDR::*write) (const T *, ACE_CDR::ULong))
    {
      if (static_cast<unsigned long long> (n) * sizeof (T) > this->in_.length ())
        return false;
      if (this->out_ == nullptr)
        {
          // Align as the array read would, then step over the octets.
          return this->in_.align_read_ptr (sizeof (T)) == 0
                 && this->in_.skip_bytes (static_cast<std::size_t> (n) * sizeof (T));
        }
      std::vector<T> items (n);
      return (this->in_.*read) (items.data (), n) && (this->out_->*write) (items.data (), n);
    }

    // ---- value types ---------------------------------------------------------------------

    /// A repository id or codebase URL of a value header: a string, or an indirection to
    /// one sent earlier. @a id gets the string, or stays empty for an indirection.
    bool header_string (std::string &id)
    {
      CORBA::ULong len = 0;
      if (!this->in_.read_ulong (len))
        return false;
      if (len == indirection_tag)
        {
          CORBA::Long offset = 0;
          id.clear ();
          return this->in_.read_long (offset) && offset < 0;
        }
      if (len == 0 || len > this->in_.length () || this->in_.rd_ptr ()[len - 1] != '\0')
        return false;
      id.assign (this->in_.rd_ptr (), len - 1);
      return this->in_.skip_bytes (len);
    }

    /// The rest of a value header after its tag; @a id gets the most derived repository id
    /// when the header names one.
    bool value_header (CORBA::Long tag, std::string &id)
    {
      std::string ignored;
      id.clear ();
      if ((tag & 0x01) != 0 && !this->header_string (ignored))
        return false;
      switch (tag & 0x06)
        {
        case 0x00:
          return true;
        case 0x02:
          return this->header_string (id);
        case 0x06:
          {
            CORBA::ULong n = 0;
            if (!this->in_.read_ulong (n))
              return false;
            if (n == indirection_tag)
              {
                CORBA::Long offset = 0;
                return this->in_.read_long (offset) && offset < 0;
              }
            if (n == 0 || n > this->in_.length ())
              return false;
            for (CORBA::ULong i = 0; i != n; ++i)
              if (!this->header_string (i == 0 ? id : ignored))
                return false;
            return true;
          }
        default:
          return false;
        }
    }

    /// The chunks of a chunked value at nesting @a level, up to the end tag that closes it.
    /// Returns the level the end tag closes (it may close enclosing values too), 0 on error.
    CORBA::ULong chunks (CORBA::ULong level, CORBA::ULong depth)
    {
      if (depth > TAO::TypeCode::max_nesting)
        return 0;
      for (;;)
        {
          CORBA::Long n = 0;
          if (!this->in_.read_long (n))
            return 0;
          if (n > 0 && n < value_tag_min)
            {
              if (static_cast<CORBA::ULong> (n) > this->in_.length () || !this->in_.skip_bytes (n))
                return 0;
              continue;
            }
          if (n < 0)
            {
              CORBA::ULong const closed =
                static_cast<CORBA::ULong> (-static_cast<CORBA::LongLong> (n));
              return closed <= level ? closed : 0;
            }
          if (n < value_tag_min || (n & 0x08) == 0)
            return 0; // a zero chunk, or an unchunked value among chunks
          std::string id;
          if (!this->value_header (n, id))
            return 0;
          CORBA::ULong const closed = this->chunks (level + 1, depth + 1);
          if (closed == 0 || closed <= level)
            return closed;
        }
    }

    /// The state of a value of type @a tc: its concrete bases' members first.
    bool state (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      if (depth > TAO::TypeCode::max_nesting)
        return false;
      if (tc->kind () == CORBA::tk_value_box)
        return this->value (Access::content (tc), depth + 1);
      const CORBA::TypeCode *base = Access::unalias (Access::concrete_base (tc));
      if (base != nullptr && !this->state (base, depth + 1))
        return false;
      return this->members (tc, depth);
    }

    /// A value: null, an indirection to a value sent earlier, or a value header with its
    /// state. Chunked state is stepped over chunk by chunk; unchunked state needs the type
    /// code of the value's actual type (@a tc, when the header names no other).
    bool value_type (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      if (this->out_ != nullptr)
        return this->copy_value (tc, depth);

      CORBA::Long tag = 0;
      if (!this->in_.read_long (tag))
        return false;
      if (tag == 0)
        return true;
      if (static_cast<CORBA::ULong> (tag) == indirection_tag)
        {
          CORBA::Long offset = 0;
          return this->in_.read_long (offset) && offset < 0;
        }
      if (tag < value_tag_min)
        return false;
      std::string id;
      if (!this->value_header (tag, id))
        return false;

      ++this->value_level_;
      bool ok = false;
      if ((tag & 0x08) != 0)
        ok = this->chunks (this->value_level_, depth + 1) == this->value_level_;
      else
        ok = tc != nullptr && (id.empty () || id == Access::id (tc)) && this->state (tc, depth + 1);
      --this->value_level_;
      return ok;
    }

    /// Values are copied octet for octet (their indirections are offsets that must keep
    /// their meaning), which needs the same byte order and alignment on both sides.
    bool copy_value (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      if (this->in_.align_read_ptr (ACE_CDR::LONG_ALIGN) != 0
          || this->out_->align_write_ptr (ACE_CDR::LONG_ALIGN) != 0 || this->in_.do_byte_swap ()
          || reinterpret_cast<std::uintptr_t> (this->in_.rd_ptr ()) % ACE_CDR::MAX_ALIGNMENT
               != this->out_->current_alignment () % ACE_CDR::MAX_ALIGNMENT)
        return false;
      const char *begin = this->in_.rd_ptr ();
      TAO_OutputCDR *out = this->out_;
      this->out_ = nullptr;
      bool const ok = this->value_type (tc, depth);
      this->out_ = out;
      return ok
             && out->write_octet_array (reinterpret_cast<const CORBA::Octet *> (begin),
                                        static_cast<CORBA::ULong> (this->in_.rd_ptr () - begin));
    }

    /// Unions of up to this many members are searched label by label.
    static const CORBA::ULong labels_scanned = 16;

    struct Label_Index
    {
      CORBA::TypeCode_var type;
      std::unordered_map<CORBA::ULongLong, CORBA::Long> members;
    };

    TAO_InputCDR &in_;
    TAO_OutputCDR *out_;
    CORBA::ULong value_level_ = 0;
    std::map<const CORBA::TypeCode *, Label_Index> label_indexes_;
  };

  bool traverse (CORBA::TypeCode_ptr tc, TAO_InputCDR &in, TAO_OutputCDR *out)
  {
    bool ok = false;
    try
      {
        ok = tc != nullptr && in.good_bit () && Traversal (in, out).value (tc, 0);
      }
    catch (const CORBA::Exception &)
      {
        ok = false;
      }
    catch (const std::bad_alloc &)
      {
        errno = ENOMEM;
        ok = false;
      }
    if (!ok)
      in.skip_bytes (in.length () + 1); // marks the stream bad
    return ok;
  }
}

bool
TAO::skip_value (CORBA::TypeCode_ptr tc, TAO_InputCDR &cdr)
{
  return traverse (tc, cdr, nullptr);
}

bool
TAO::append_value (CORBA::TypeCode_ptr tc, TAO_InputCDR &in, TAO_OutputCDR &out)
{
  return traverse (tc, in, &out);
}
