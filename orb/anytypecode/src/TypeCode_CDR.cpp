// The CDR encoding of type codes: reading into a Decoded_Graph, writing any type code.
//
// Wire form: the kind as an unsigned long; no parameters for the basic kinds; the bound
// of string and wstring; digits and scale of fixed; an encapsulation (length, byte order,
// parameters) for every other kind. An indirection is the kind 0xffffffff followed by a
// long offset from the offset's own position back to the kind of a type code met earlier
// inside the same top-level type code; it expresses recursion and repetition.
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/CDR.h"
#include "tao/CDR_Wide_Chars.h"
#include "tao/SystemException.h"

#include "TypeCode_Algorithms.h"
#include "TypeCode_CDR_Buffer.h"
#include "TypeCode_CDR_Internal.h"
#include "TypeCode_Decoded.h"
#include "TypeCode_Kinds.h"

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>

using TAO::TypeCode::Access;
using TAO::TypeCode::Decoded;
using TAO::TypeCode::Decoded_Graph;
using TAO::TypeCode::Octet_Reader;
using TAO::TypeCode::Octet_Writer;

namespace
{
  CORBA::ULong const indirection_kind = 0xffffffffU;

  /// The static type code of a kind without parameters.
  CORBA::TypeCode_ptr basic_typecode (CORBA::ULong kind)
  {
    // The null for other kinds is no error in itself: it tells Decoder::read that parameters
    // follow. string and wstring are left out because their bound must be read even when it is 0.
    switch (kind)
      {
      case CORBA::tk_null:
        return CORBA::_tc_null;
      case CORBA::tk_void:
        return CORBA::_tc_void;
      case CORBA::tk_short:
        return CORBA::_tc_short;
      case CORBA::tk_long:
        return CORBA::_tc_long;
      case CORBA::tk_ushort:
        return CORBA::_tc_ushort;
      case CORBA::tk_ulong:
        return CORBA::_tc_ulong;
      case CORBA::tk_float:
        return CORBA::_tc_float;
      case CORBA::tk_double:
        return CORBA::_tc_double;
      case CORBA::tk_boolean:
        return CORBA::_tc_boolean;
      case CORBA::tk_char:
        return CORBA::_tc_char;
      case CORBA::tk_octet:
        return CORBA::_tc_octet;
      case CORBA::tk_any:
        return CORBA::_tc_any;
      case CORBA::tk_TypeCode:
        return CORBA::_tc_TypeCode;
      case CORBA::tk_Principal:
        return CORBA::_tc_Principal;
      case CORBA::tk_longlong:
        return CORBA::_tc_longlong;
      case CORBA::tk_ulonglong:
        return CORBA::_tc_ulonglong;
      case CORBA::tk_longdouble:
        return CORBA::_tc_longdouble;
      case CORBA::tk_wchar:
        return CORBA::_tc_wchar;
      default:
        return nullptr;
      }
  }

  /// Types that have no value of their own cannot be members, elements or aliased types.
  bool is_value_type (const CORBA::TypeCode *tc)
  {
    // Null counts as a refusal too, so a failed read can be passed straight in.
    return tc != nullptr && tc->kind () != CORBA::tk_null && tc->kind () != CORBA::tk_void;
  }

  // ---- reading -------------------------------------------------------------------------

  class Decoder
  {
  public:
    // In compact mode names are still read, to keep the reader in step, but they are not kept.
    explicit Decoder (bool compact) : compact_ (compact) {}

    /// The type code at the reader's position, or null. The caller owns one reference.
    CORBA::TypeCode_ptr top (Octet_Reader &r)
    {
      // Owns the nodes while they are being built, so a failed read or an exception frees all of
      // them, finished or not.
      std::unique_ptr<Decoded_Graph> graph (new Decoded_Graph);
      this->graph_ = graph.get ();
      CORBA::TypeCode_ptr tc = this->read (r, 0);
      if (tc == nullptr)
        return nullptr;
      // No node was added, as for a plain long or an unbounded string, so the empty graph can go.
      if (graph->empty ())
        return tc; // a static constant
      // The graph lives on with one reference, which is the caller's. Nodes are linked to each
      // other without _duplicate, so a recursive type forms no cycle of counted references.
      graph.release ()->add_ref ();
      return tc;
    }

  private:
    CORBA::TypeCode_ptr read (Octet_Reader &r, CORBA::ULong depth)
    {
      CORBA::ULong kind = 0;
      if (!r.align (4))
        return nullptr;
      // Taken after the alignment, so it marks the kind itself and not the padding before it;
      // indirections are matched against exactly this position.
      std::uintptr_t const start = r.address ();
      if (!r.read_ulong (kind))
        return nullptr;

      // Must come before the range check on kind, which would refuse this value.
      if (kind == indirection_kind)
        {
          // Only a type code nested in the one being read may be indirect.
          if (depth == 0)
            return nullptr;
          // Offsets count from the offset field, not from the indirection's kind. If a struct's
          // kind is at 100 and the offset field at 144, an offset of -44 leads back to 100.
          std::uintptr_t const at = r.address ();
          CORBA::Long offset = 0;
          if (!r.read_long (offset))
            return nullptr;
          // An offset counts only if it hits the recorded start of a type code exactly; one that
          // points into the middle of something, or forward, finds no entry and fails the read.
          // The node found may still be incomplete, which is how recursion is expressed.
          auto const found = this->starts_.find (at + static_cast<std::intptr_t> (offset));
          return found == this->starts_.end () ? nullptr : found->second;
        }
      // Checked before the cast to TCKind below, so no value beyond the known kinds gets that far.
      if (kind >= CORBA::TAO_TC_KIND_COUNT)
        return nullptr;

      CORBA::TypeCode_ptr const basic = basic_typecode (kind);
      // Constants are recorded as well, because an indirection may refer to any type code met
      // earlier, not just a complex one.
      if (basic != nullptr)
        return this->starts_[start] = basic;

      CORBA::TCKind const k = static_cast<CORBA::TCKind> (kind);
      if (k == CORBA::tk_string || k == CORBA::tk_wstring)
        {
          CORBA::ULong bound = 0;
          if (!r.read_ulong (bound))
            return nullptr;
          // Unbounded strings share the static constant and add no node, which lets top () return
          // them without a graph.
          if (bound == 0)
            return this->starts_[start] =
                     (k == CORBA::tk_string ? CORBA::_tc_string : CORBA::_tc_wstring);
          Decoded *node = this->graph_->add (k);
          node->length = bound;
          return this->starts_[start] = node;
        }
      if (k == CORBA::tk_fixed)
        {
          // If a read fails here, the node stays in the graph and is freed with it by top ().
          Decoded *node = this->graph_->add (k);
          if (!r.read_ushort (node->digits) || !r.read_short (node->scale))
            return nullptr;
          return this->starts_[start] = node;
        }

      // A complex kind: the node exists before its parameters are read, so that type codes
      // nested in it may refer back to it.
      Decoded *node = this->graph_->add (k);
      this->starts_[start] = node;
      CORBA::ULong length = 0;
      Octet_Reader inner;
      // Complex kinds are accepted at depths 0 to max_nesting - 1, which bounds the recursion of
      // read and parameters, and so the stack, whatever the input says.
      if (depth >= TAO::TypeCode::max_nesting || !r.read_ulong (length)
          || !r.encapsulation (length, inner))
        return nullptr;
      return this->parameters (inner, *node, depth + 1) ? node : nullptr;
    }

    // The id survives in compact mode; the name alone is cleared.
    bool named (Octet_Reader &r, Decoded &node)
    {
      if (!r.read_string (node.id) || !r.read_string (node.name))
        return false;
      if (this->compact_)
        node.name.clear ();
      return true;
    }

    bool member_name (Octet_Reader &r, Decoded::Member &m)
    {
      if (!r.read_string (m.name))
        return false;
      if (this->compact_)
        m.name.clear ();
      return true;
    }

    /// The member count, refused when the members could not fit what is left: each takes
    /// at least its name (4 octets) and, where members are typed, a type code (4 more).
    static bool count (Octet_Reader &r, CORBA::ULong &n, Decoded &node)
    {
      // Keeps a false count from causing a huge allocation in resize. With 80 octets left, an enum
      // may claim up to 20 members and the other kinds up to 10.
      std::size_t const least = node.kind () == CORBA::tk_enum ? 4 : 8;
      if (!r.read_ulong (n) || n > r.remaining () / least)
        return false;
      // All members are created at once and the vector keeps its size afterwards, so references to
      // them stay valid while nested type codes are read.
      node.members.resize (n);
      return true;
    }

    // Returns null both when the read fails and when the type is null or void. A rejected node
    // needs no release, as the graph owns it.
    CORBA::TypeCode_ptr value_typed (Octet_Reader &r, CORBA::ULong depth)
    {
      CORBA::TypeCode_ptr tc = this->read (r, depth);
      return is_value_type (tc) ? tc : nullptr;
    }

    // Reads the parameters in the order in which Encoder::parameters writes them; a change to one
    // needs the same change in the other. On false the node is left partly filled, and the whole
    // decode fails.
    bool parameters (Octet_Reader &r, Decoded &node, CORBA::ULong depth)
    {
      CORBA::TCKind const kind = node.kind ();
      CORBA::ULong n = 0;
      if (TAO::TypeCode::is_interface_like (kind))
        return this->named (r, node);

      switch (kind)
        {
        case CORBA::tk_struct:
        case CORBA::tk_except:
          if (!this->named (r, node) || !count (r, n, node))
            return false;
          // An exception may have no members, a struct may not.
          if (n == 0 && kind == CORBA::tk_struct)
            return false;
          for (Decoded::Member &m : node.members)
            if (!this->member_name (r, m) || (m.type = this->value_typed (r, depth)) == nullptr)
              return false;
          return true;

        case CORBA::tk_union:
          {
            // The terms read the stream from left to right, so their order is the wire order.
            // After that the default index must be -1 or name a member: with n = 3, the values -1
            // to 2 pass.
            if (!this->named (r, node) || (node.discriminator = this->read (r, depth)) == nullptr
                || !r.read_long (node.default_index) || !count (r, n, node) || n == 0
                || node.default_index < -1 || node.default_index >= static_cast<CORBA::Long> (n))
              return false;
            // The discriminator may be an alias, but labels are encoded by the kind behind it. The
            // result is null when the aliases do not end in a type, for example through an
            // indirection to an alias still being read.
            const CORBA::TypeCode *disc = Access::unalias (node.discriminator);
            if (disc == nullptr || !TAO::TypeCode::is_discriminator_kind (disc->kind ()))
              return false;
            for (CORBA::ULong i = 0; i != n; ++i)
              {
                Decoded::Member &m = node.members[i];
                // The default member has a single octet in place of a label, whatever the
                // discriminator's kind, so it needs its own reader or the rest would be read out
                // of step.
                bool const read_label = static_cast<CORBA::Long> (i) == node.default_index
                                          ? TAO::TypeCode::read_default_label (r)
                                          : TAO::TypeCode::read_label (r, disc->kind (), m.label);
                if (!read_label || !this->member_name (r, m)
                    || (m.type = this->value_typed (r, depth)) == nullptr)
                  return false;
              }
            return true;
          }

        case CORBA::tk_enum:
          if (!this->named (r, node) || !count (r, n, node) || n == 0)
            return false;
          for (Decoded::Member &m : node.members)
            if (!this->member_name (r, m))
              return false;
          return true;

        case CORBA::tk_sequence:
        case CORBA::tk_array:
          if ((node.content = this->value_typed (r, depth)) == nullptr
              || !r.read_ulong (node.length))
            return false;
          // A length of 0 means an unbounded sequence, but an array must have elements.
          return kind == CORBA::tk_sequence || node.length != 0;

        case CORBA::tk_alias:
        case CORBA::tk_value_box:
          // An alias must end in a type, not come back to itself.
          return this->named (r, node) && (node.content = this->value_typed (r, depth)) != nullptr
                 && Access::unalias (&node) != nullptr;

        case CORBA::tk_value:
        case CORBA::tk_event:
          {
            if (!this->named (r, node) || !r.read_short (node.modifier))
              return false;
            // A base is always present on the wire: tk_null stands for "none" and leaves
            // concrete_base unset, while a null pointer means that the read failed.
            CORBA::TypeCode_ptr base = this->read (r, depth);
            if (base == nullptr)
              return false;
            if (base->kind () != CORBA::tk_null)
              {
                const CORBA::TypeCode *b = Access::unalias (base);
                if (b == nullptr || !TAO::TypeCode::is_value_like (b->kind ()))
                  return false;
                // The base is stored as it was read, with its aliases; the check above looked
                // through them.
                node.concrete_base = base;
              }
            if (!count (r, n, node))
              return false;
            for (Decoded::Member &m : node.members)
              if (!this->member_name (r, m) || (m.type = this->value_typed (r, depth)) == nullptr
                  || !r.read_short (m.visibility))
                return false;
            return true;
          }

        default:
          return false;
        }
    }

    bool const compact_;
    // Borrowed from the unique_ptr in top (), so it is valid just while that call runs.
    Decoded_Graph *graph_ = nullptr;
    /// Where each type code met so far began, for indirections.
    std::map<std::uintptr_t, CORBA::TypeCode_ptr> starts_;
  };

  // ---- writing -------------------------------------------------------------------------

  class Encoder
  {
  public:
    explicit Encoder (Octet_Writer &w) : w_ (w) {}

    // Writes one type code and, through parameters, those nested in it. False means a null type
    // code, nesting that is too deep, or a kind or label that cannot be written; the buffer then
    // holds a partial encoding that must be thrown away.
    bool write (const CORBA::TypeCode *tc, CORBA::ULong depth)
    {
      if (tc == nullptr || depth > TAO::TypeCode::max_nesting)
        return false;
      CORBA::TCKind const kind = tc->kind ();
      // Done before the position is recorded below, so that an indirection leads to the kind and
      // not to padding.
      this->w_.align (4);

      if (TAO::TypeCode::is_complex (kind))
        {
          // Found by address: the same object met again becomes an indirection, while an equal but
          // separate object is written out in full. Simple kinds skip this, as an indirection
          // takes at least as much room as most of them.
          auto const earlier = this->starts_.find (tc);
          if (earlier != this->starts_.end ())
            {
              this->w_.write_ulong (indirection_kind);
              // The offset is measured from where the offset itself is written. With the earlier
              // kind at 0 and this field at 44, the value is 0 - 44 = -44, which the decoder adds
              // to its own position of the field.
              std::size_t const at = this->w_.position ();
              this->w_.write_long (static_cast<CORBA::Long> (
                static_cast<std::ptrdiff_t> (earlier->second) - static_cast<std::ptrdiff_t> (at)));
              return true;
            }
          // Recorded before the parameters are written, so that a recursive member finds its
          // enclosing type code; without this the recursion would run on to the nesting limit and
          // fail.
          this->starts_[tc] = this->w_.position ();
        }
      this->w_.write_ulong (kind);

      switch (kind)
        {
        case CORBA::tk_string:
        case CORBA::tk_wstring:
          this->w_.write_ulong (Access::length (tc));
          return true;
        case CORBA::tk_fixed:
          this->w_.write_ushort (Access::digits (tc));
          this->w_.write_short (Access::scale (tc));
          return true;
        default:
          break;
        }
      if (!TAO::TypeCode::is_complex (kind))
        return true;

      // The length is not known until the parameters are written, so its place is remembered and
      // passed to end_encapsulation.
      std::size_t const length_at = this->w_.begin_encapsulation ();
      if (!this->parameters (tc, kind, depth + 1))
        return false;
      this->w_.end_encapsulation (length_at);
      return true;
    }

  private:
    void named (const CORBA::TypeCode *tc)
    {
      this->w_.write_string (Access::id (tc));
      this->w_.write_string (Access::name (tc));
    }

    // Mirrors Decoder::parameters field by field.
    bool parameters (const CORBA::TypeCode *tc, CORBA::TCKind kind, CORBA::ULong depth)
    {
      if (TAO::TypeCode::is_interface_like (kind))
        {
          this->named (tc);
          return true;
        }
      switch (kind)
        {
        case CORBA::tk_struct:
        case CORBA::tk_except:
          {
            this->named (tc);
            CORBA::ULong const n = Access::member_count (tc);
            this->w_.write_ulong (n);
            for (CORBA::ULong i = 0; i != n; ++i)
              {
                this->w_.write_string (Access::member_name (tc, i));
                if (!this->write (Access::member_type (tc, i), depth))
                  return false;
              }
            return true;
          }
        case CORBA::tk_union:
          {
            this->named (tc);
            CORBA::TypeCode_ptr disc = Access::discriminator (tc);
            // The discriminator is written with its aliases, but the labels need the plain kind,
            // as in the decoder.
            const CORBA::TypeCode *plain = Access::unalias (disc);
            if (plain == nullptr || !this->write (disc, depth))
              return false;
            CORBA::Long const default_index = Access::default_index (tc);
            CORBA::ULong const n = Access::member_count (tc);
            this->w_.write_long (default_index);
            this->w_.write_ulong (n);
            for (CORBA::ULong i = 0; i != n; ++i)
              {
                // Fills the label's place with one octet, which read_default_label reads and
                // ignores.
                if (static_cast<CORBA::Long> (i) == default_index)
                  this->w_.write_octet (0);
                else if (!TAO::TypeCode::write_label (this->w_, plain->kind (),
                                                      Access::label (tc, i)))
                  return false;
                this->w_.write_string (Access::member_name (tc, i));
                if (!this->write (Access::member_type (tc, i), depth))
                  return false;
              }
            return true;
          }
        case CORBA::tk_enum:
          {
            this->named (tc);
            CORBA::ULong const n = Access::member_count (tc);
            this->w_.write_ulong (n);
            for (CORBA::ULong i = 0; i != n; ++i)
              this->w_.write_string (Access::member_name (tc, i));
            return true;
          }
        case CORBA::tk_sequence:
        case CORBA::tk_array:
          if (!this->write (Access::content (tc), depth))
            return false;
          this->w_.write_ulong (Access::length (tc));
          return true;
        case CORBA::tk_alias:
        case CORBA::tk_value_box:
          this->named (tc);
          return this->write (Access::content (tc), depth);
        case CORBA::tk_value:
        case CORBA::tk_event:
          {
            this->named (tc);
            this->w_.write_short (Access::modifier (tc));
            CORBA::TypeCode_ptr base = Access::concrete_base (tc);
            // "No base" is written as a tk_null type code, since the decoder expects a type code
            // here in every case.
            if (!this->write (base == nullptr ? CORBA::_tc_null : base, depth))
              return false;
            CORBA::ULong const n = Access::member_count (tc);
            this->w_.write_ulong (n);
            for (CORBA::ULong i = 0; i != n; ++i)
              {
                this->w_.write_string (Access::member_name (tc, i));
                if (!this->write (Access::member_type (tc, i), depth))
                  return false;
                this->w_.write_short (Access::visibility (tc, i));
              }
            return true;
          }
        default:
          return false;
        }
    }

    Octet_Writer &w_;
    /// Where each complex type code written so far began.
    std::map<const CORBA::TypeCode *, std::size_t> starts_;
  };

  // Asks to skip one octet more than is left, which must fail and so clears the stream's good bit;
  // later extractions then fail instead of reading from a wrong position.
  void mark_bad (TAO_InputCDR &cdr)
  {
    cdr.skip_bytes (cdr.length () + 1);
  }
}

// ---- labels --------------------------------------------------------------------------------

bool
TAO::TypeCode::read_label (Octet_Reader &r, CORBA::TCKind kind, CORBA::ULongLong &v)
{
  // Every label is widened to 64 bits so that one field holds all discriminator kinds. Signed
  // kinds go through LongLong to keep their sign: a short of -1 becomes 0xFFFFFFFFFFFFFFFF, the
  // same as a long of -1.
  switch (kind)
    {
    case CORBA::tk_short:
      {
        CORBA::Short x = 0;
        if (!r.read_short (x))
          return false;
        v = static_cast<CORBA::ULongLong> (static_cast<CORBA::LongLong> (x));
        return true;
      }
    case CORBA::tk_ushort:
      {
        CORBA::UShort x = 0;
        if (!r.read_ushort (x))
          return false;
        v = x;
        return true;
      }
    case CORBA::tk_long:
      {
        CORBA::Long x = 0;
        if (!r.read_long (x))
          return false;
        v = static_cast<CORBA::ULongLong> (static_cast<CORBA::LongLong> (x));
        return true;
      }
    // An enum label is the number of the enumerator, carried as an unsigned long.
    case CORBA::tk_ulong:
    case CORBA::tk_enum:
      {
        CORBA::ULong x = 0;
        if (!r.read_ulong (x))
          return false;
        v = x;
        return true;
      }
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
      return r.read_ulonglong (v);
    case CORBA::tk_boolean:
    case CORBA::tk_char:
      {
        CORBA::Octet x = 0;
        if (!r.read_octet (x))
          return false;
        v = x;
        return true;
      }
    case CORBA::tk_wchar:
      {
        // Read as the value traversal reads a discriminator, so that labels match.
        CORBA::WChar x = 0;
        // Before GIOP 1.2 a wchar is a single 16-bit unit with no count. It is split high octet
        // first for decode_char: 0x20AC gives 0x20, 0xAC.
        if (!r.giop_1_2_or_later ())
          {
            CORBA::UShort unit = 0;
            CORBA::Octet octets[2] = {};
            if (!r.read_ushort (unit))
              return false;
            octets[0] = static_cast<CORBA::Octet> (unit >> 8);
            octets[1] = static_cast<CORBA::Octet> (unit);
            if (!TAO::Wide_Chars::decode_char (octets, 2, x))
              return false;
          }
        else
          {
            // GIOP 1.2: an octet count, then the character's UTF-16 octets.
            CORBA::Octet n = 0;
            CORBA::Octet octets[TAO::Wide_Chars::max_char_octets] = {};
            // The count comes from the stream, so it is checked against the array's size before
            // any octet is copied.
            if (!r.read_octet (n) || n > TAO::Wide_Chars::max_char_octets
                || !r.read_octets (octets, n) || !TAO::Wide_Chars::decode_char (octets, n, x))
              return false;
          }
        // Through an unsigned 32-bit type, so that a signed WChar is not sign-extended into the
        // upper half.
        v = static_cast<std::uint32_t> (x);
        return true;
      }
    default:
      return false;
    }
}

bool
TAO::TypeCode::read_default_label (Octet_Reader &r)
{
  CORBA::Octet ignored = 0;
  // Any octet value is accepted; what matters is that the reader moves past it.
  return r.read_octet (ignored);
}

bool
TAO::TypeCode::write_label (Octet_Writer &w, CORBA::TCKind kind, CORBA::ULongLong v)
{
  switch (kind)
    {
    case CORBA::tk_short:
      // The narrowing casts undo the widening in read_label: 0xFFFFFFFFFFFFFFFF goes out as the
      // short -1.
      w.write_short (static_cast<CORBA::Short> (v));
      return true;
    case CORBA::tk_ushort:
      w.write_ushort (static_cast<CORBA::UShort> (v));
      return true;
    case CORBA::tk_long:
      w.write_long (static_cast<CORBA::Long> (v));
      return true;
    case CORBA::tk_ulong:
    case CORBA::tk_enum:
      w.write_ulong (static_cast<CORBA::ULong> (v));
      return true;
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
      w.write_ulonglong (v);
      return true;
    case CORBA::tk_boolean:
    case CORBA::tk_char:
      w.write_octet (static_cast<CORBA::Octet> (v));
      return true;
    case CORBA::tk_wchar:
      {
        CORBA::Octet octets[TAO::Wide_Chars::max_char_octets] = {};
        // A value beyond 32 bits would lose its upper half in the cast, so it counts as
        // unencodable, with n = 0.
        CORBA::ULong const n =
          v > 0xFFFFFFFFU ? 0
                          : TAO::Wide_Chars::encode_char (static_cast<CORBA::WChar> (v), octets);
        // Before GIOP 1.2 there is room for one UTF-16 unit. A character outside the basic plane,
        // such as U+1F600, needs two units, or n = 4, and is refused there.
        if (n == 0 || (n != 2 && !w.giop_1_2_or_later ()))
          return false;
        if (!w.giop_1_2_or_later ())
          w.write_ushort (static_cast<CORBA::UShort> (v));
        else
          {
            // One octet of count and then the UTF-16 octets, the form that read_label expects for
            // 1.2.
            w.write_octet (static_cast<CORBA::Octet> (n));
            for (CORBA::ULong i = 0; i != n; ++i)
              w.write_octet (octets[i]);
          }
        return true;
      }
    default:
      return false;
    }
}

// ---- the entry points ------------------------------------------------------------------------

CORBA::TypeCode_ptr
TAO::TypeCode::decode (Octet_Reader &r, bool compact)
{
  // Running out of memory becomes a null result with errno set to ENOMEM; malformed input gives
  // null without setting errno here. The partial graph has been freed by the time the handler
  // runs.
  try
    {
      return Decoder (compact).top (r);
    }
  catch (const std::bad_alloc &)
    {
      errno = ENOMEM;
      return nullptr;
    }
}

bool
TAO::TypeCode::encode (Octet_Writer &w, const CORBA::TypeCode *tc)
{
  // Hooks may throw, BadKind for one, so exceptions are turned into false and callers have a
  // single failure to test.
  try
    {
      return Encoder (w).write (tc, 0);
    }
  catch (const CORBA::Exception &)
    {
      // A type code whose hooks do not answer for its kind.
      return false;
    }
  catch (const std::bad_alloc &)
    {
      errno = ENOMEM;
      return false;
    }
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const CORBA::TypeCode_ptr tc)
{
  CORBA::Octet major = 1, minor = 2;
  cdr.get_version (major, minor);
  // The type code is built in a buffer of its own, so a failed encoding puts nothing into cdr. The
  // version matters for wchar labels.
  Octet_Writer w (major, minor);
  if (!TAO::TypeCode::encode (w, tc))
    return false;
  // This may send off a fragment and so change the stream's alignment; the padding has to be
  // worked out afterwards.
  if (cdr.fragment_stream (ACE_CDR::LONG_ALIGN, ACE_CDR::LONG_SIZE) != 0)
    return false;
  // The padding is written as zeros, so no stale buffer octets go out with it.
  static const CORBA::Octet zeros[ACE_CDR::LONG_ALIGN] = { 0, 0, 0, 0 };
  // At alignment 6 this gives (4 - 2) % 4 = 2 octets. At 8 the inner difference is 4, which the
  // outer remainder turns into 0.
  CORBA::ULong const pad = static_cast<CORBA::ULong> (
    (ACE_CDR::LONG_ALIGN - cdr.current_alignment () % ACE_CDR::LONG_ALIGN) % ACE_CDR::LONG_ALIGN);
  return (pad == 0 || cdr.write_octet_array (zeros, pad))
         && cdr.write_octet_array (reinterpret_cast<const CORBA::Octet *> (w.buffer ().data ()),
                                   static_cast<CORBA::ULong> (w.buffer ().size ()));
}

CORBA::Boolean
operator>> (TAO_InputCDR &cdr, CORBA::TypeCode_ptr &tc)
{
  // Cleared first, so tc is null on every path that returns false.
  tc = nullptr;
  if (!cdr.good_bit ())
    return false;
  CORBA::Octet major = 1, minor = 2;
  cdr.get_version (major, minor);
  const char *begin = cdr.rd_ptr ();
  // Works directly on the stream's octets without moving its read pointer; cdr advances below once
  // decoding has succeeded.
  Octet_Reader r (begin, begin + cdr.length (), 0, cdr.do_byte_swap (), major, minor);
  tc = TAO::TypeCode::decode (r, false);
  if (tc == nullptr)
    {
      mark_bad (cdr);
      return false;
    }
  // The distance includes any padding that the reader skipped before the kind.
  cdr.skip_bytes (static_cast<std::size_t> (r.position () - begin));
  return true;
}

// Copies by encoding to memory and decoding in compact mode, so recursion and shared nodes are
// handled by the indirections. Repository ids are kept. A type code that cannot make the round
// trip raises BAD_TYPECODE, and the caller owns the result.
CORBA::TypeCode_ptr
TAO::TypeCode::compact_copy (const CORBA::TypeCode *tc)
{
  Octet_Writer w (1, 2);
  if (!encode (w, tc))
    throw CORBA::BAD_TYPECODE ();
  const char *begin = w.buffer ().data ();
  // No byte swapping: the buffer was written just above in this same process. The version must
  // match the writer's, or wchar labels would be read in the wrong form.
  Octet_Reader r (begin, begin + w.buffer ().size (), reinterpret_cast<std::uintptr_t> (begin),
                  false, 1, 2);
  CORBA::TypeCode_ptr copy = decode (r, true);
  if (copy == nullptr)
    throw CORBA::BAD_TYPECODE ();
  return copy;
}

CORBA::TypeCode_ptr
TAO::TypeCode::make_string (CORBA::TCKind kind, CORBA::ULong bound)
{
  // The shared static constant, so no graph is made.
  if (bound == 0)
    return kind == CORBA::tk_string ? CORBA::_tc_string : CORBA::_tc_wstring;
  // Frees the graph if adding the node throws. Unlike decode, this function lets bad_alloc reach
  // the caller.
  std::unique_ptr<Decoded_Graph> graph (new Decoded_Graph);
  Decoded *node = graph->add (kind);
  node->length = bound;
  // The graph owns the node; this one reference goes to the caller along with the returned
  // pointer.
  graph.release ()->add_ref ();
  return node;
}
