// Which parameters each kind of type code carries, for the checks of the public
// operations and for the generic algorithms (comparison, CDR, value traversal).
#ifndef TAO_ANYTYPECODE_TYPECODE_KINDS_H
#define TAO_ANYTYPECODE_TYPECODE_KINDS_H

#include "tao/AnyTypeCode/TypeCode.h"

namespace TAO
{
  namespace TypeCode
  {
    // Classifies type code kinds by the parameters they carry and gives generic code direct access
    // to those parameters. The predicates look at the kind alone, and some build on others, so a
    // kind added to has_id also becomes complex. Access forwards to the hooks of a type code
    // without checking kind, index or null, so callers first use the kind to decide which hooks
    // make sense. The pointers it hands out are borrowed and must not be released by the caller.
    inline bool has_id (CORBA::TCKind k)
    {
      switch (k)
        {
        case CORBA::tk_objref:
        case CORBA::tk_struct:
        case CORBA::tk_union:
        case CORBA::tk_enum:
        case CORBA::tk_alias:
        case CORBA::tk_except:
        case CORBA::tk_value:
        case CORBA::tk_value_box:
        case CORBA::tk_native:
        case CORBA::tk_abstract_interface:
        case CORBA::tk_local_interface:
        case CORBA::tk_component:
        case CORBA::tk_home:
        case CORBA::tk_event:
          return true;
        default:
          return false;
        }
    }

    /// Interfaces and their kin: an id and a name, nothing else.
    inline bool is_interface_like (CORBA::TCKind k)
    {
      // These kinds are also listed in has_id, and the two lists must stay in step.
      return k == CORBA::tk_objref || k == CORBA::tk_native || k == CORBA::tk_abstract_interface
             || k == CORBA::tk_local_interface || k == CORBA::tk_component || k == CORBA::tk_home;
    }

    // Boxed values are left out: tk_value_box has a content type instead of members, a modifier
    // and a base.
    inline bool is_value_like (CORBA::TCKind k)
    {
      return k == CORBA::tk_value || k == CORBA::tk_event;
    }

    inline bool has_members (CORBA::TCKind k)
    {
      return k == CORBA::tk_struct || k == CORBA::tk_union || k == CORBA::tk_enum
             || k == CORBA::tk_except || is_value_like (k);
    }

    // Enumerators carry only names, so asking an enum for member types would be meaningless.
    inline bool has_member_types (CORBA::TCKind k)
    {
      return has_members (k) && k != CORBA::tk_enum;
    }

    // The length is a bound for strings and sequences, where 0 means unbounded, and the element
    // count for arrays. Fixed types are absent because they have digits and scale instead.
    inline bool has_length (CORBA::TCKind k)
    {
      return k == CORBA::tk_string || k == CORBA::tk_wstring || k == CORBA::tk_sequence
             || k == CORBA::tk_array;
    }

    inline bool has_content (CORBA::TCKind k)
    {
      return k == CORBA::tk_sequence || k == CORBA::tk_array || k == CORBA::tk_value_box
             || k == CORBA::tk_alias;
    }

    /// Kinds whose parameters travel in an encapsulation.
    inline bool is_complex (CORBA::TCKind k)
    {
      // Strings and fixed types have parameters too, but CDR writes those directly after the kind,
      // without an encapsulation.
      return has_id (k) || k == CORBA::tk_sequence || k == CORBA::tk_array;
    }

    /// Kinds a union discriminator may have.
    inline bool is_discriminator_kind (CORBA::TCKind k)
    {
      // The test does not look through aliases: tk_alias gives false, so a discriminator declared
      // through a typedef must go through Access::unalias first.
      switch (k)
        {
        case CORBA::tk_short:
        case CORBA::tk_long:
        case CORBA::tk_ushort:
        case CORBA::tk_ulong:
        case CORBA::tk_longlong:
        case CORBA::tk_ulonglong:
        case CORBA::tk_boolean:
        case CORBA::tk_char:
        case CORBA::tk_wchar:
        case CORBA::tk_enum:
          return true;
        default:
          return false;
        }
    }

    /// Access to the hooks of any type code, without new references.
    struct Access
    {
      static const char *id (const CORBA::TypeCode *tc) { return tc->id_i (); }
      static const char *name (const CORBA::TypeCode *tc) { return tc->name_i (); }
      static CORBA::ULong member_count (const CORBA::TypeCode *tc) { return tc->member_count_i (); }
      static const char *member_name (const CORBA::TypeCode *tc, CORBA::ULong i)
      {
        return tc->member_name_i (i);
      }
      static CORBA::TypeCode_ptr member_type (const CORBA::TypeCode *tc, CORBA::ULong i)
      {
        return tc->member_type_i (i);
      }
      // Each label comes as a 64-bit pattern whatever the discriminator's width; a signed label of
      // -1 has all 64 bits set. Convert it to the discriminator's type before using it as a
      // number.
      static CORBA::ULongLong label (const CORBA::TypeCode *tc, CORBA::ULong i)
      {
        return tc->member_label_value_i (i);
      }
      static CORBA::TypeCode_ptr discriminator (const CORBA::TypeCode *tc)
      {
        return tc->discriminator_type_i ();
      }
      static CORBA::Long default_index (const CORBA::TypeCode *tc)
      {
        return tc->default_index_i ();
      }
      static CORBA::ULong length (const CORBA::TypeCode *tc) { return tc->length_i (); }
      static CORBA::TypeCode_ptr content (const CORBA::TypeCode *tc)
      {
        return tc->content_type_i ();
      }
      static CORBA::UShort digits (const CORBA::TypeCode *tc) { return tc->fixed_digits_i (); }
      static CORBA::Short scale (const CORBA::TypeCode *tc) { return tc->fixed_scale_i (); }
      static CORBA::Visibility visibility (const CORBA::TypeCode *tc, CORBA::ULong i)
      {
        return tc->member_visibility_i (i);
      }
      static CORBA::ValueModifier modifier (const CORBA::TypeCode *tc)
      {
        return tc->type_modifier_i ();
      }
      // May be null, for a value type with no concrete base.
      static CORBA::TypeCode_ptr concrete_base (const CORBA::TypeCode *tc)
      {
        return tc->concrete_base_type_i ();
      }

      /// Follows aliases to the type they stand for (bounded, for hostile cycles of
      /// aliases that a well-formed type code cannot have). Null when the chain does not end.
      static const CORBA::TypeCode *unalias (const CORBA::TypeCode *tc)
      {
        // Only the outer aliases are removed: an alias of a sequence of aliases yields the
        // sequence, with its element type untouched. A missing content type also ends the loop and
        // gives null, so callers must check the result.
        for (CORBA::ULong n = 0; tc != nullptr && tc->kind () == CORBA::tk_alias; ++n)
          {
            // A chain of exactly max_nesting aliases still resolves, as the loop condition sees
            // its target before this test; one more alias gives null.
            if (n == max_nesting)
              return nullptr;
            tc = content (tc);
          }
        return tc;
      }
    };
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_KINDS_H */
