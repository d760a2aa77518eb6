"""Any operators at global scope, on TAO's content templates with each type's destructor
function and type code constant. Under -Sa or -St (ctx.any_ops false) nothing is written."""

from tovu_cxx import names, typecodes


def declare(ctx, q, by_value=False):
    h = ctx.c_h
    h.enter([])
    h.blank()
    e = ctx.export
    if by_value:
        h("%svoid operator<<= (::CORBA::Any &, %s);" % (e, q))
        h("%s::CORBA::Boolean operator>>= (const ::CORBA::Any &, %s &);" % (e, q))
        return
    h("%svoid operator<<= (::CORBA::Any &, const %s &);" % (e, q))
    h("%svoid operator<<= (::CORBA::Any &, %s *);" % (e, q))
    h("%s::CORBA::Boolean operator>>= (const ::CORBA::Any &, %s *&);" % (e, q))
    h("%s::CORBA::Boolean operator>>= (const ::CORBA::Any &, const %s *&);" % (e, q))


def emit_dual(ctx, decl):
    """The four operators of a struct, union, sequence or exception: copying and adopting
    insertion, extraction (the Any keeps the value)."""
    if not ctx.any_ops:
        return
    ctx.need_c_cpp("tao/AnyTypeCode/Any_Dual_Impl_T.h")
    q = names.qualified(decl)
    declare(ctx, q)
    impl = "::TAO::Any_Dual_Impl_T< %s>" % q
    args = "%s::_tao_any_destructor, %s" % (q, typecodes.constant(decl))
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("void")
    c("operator<<= (::CORBA::Any &_tao_any, const %s &_tao_elem)" % q)
    c("{")
    c("  %s::insert_copy (_tao_any, %s, _tao_elem);" % (impl, args))
    c("}")
    c.blank()
    c("void")
    c("operator<<= (::CORBA::Any &_tao_any, %s *_tao_elem)" % q)
    c("{")
    c("  %s::insert (_tao_any, %s, _tao_elem);" % (impl, args))
    c("}")
    c.blank()
    c("::CORBA::Boolean")
    c("operator>>= (const ::CORBA::Any &_tao_any, %s *&_tao_elem)" % q)
    c("{")
    c("  return _tao_any >>= const_cast<const %s *&> (_tao_elem);" % q)
    c("}")
    c.blank()
    c("::CORBA::Boolean")
    c("operator>>= (const ::CORBA::Any &_tao_any, const %s *&_tao_elem)" % q)
    c("{")
    c("  return %s::extract (_tao_any, %s, _tao_elem);" % (impl, args))
    c("}")


def emit_enum(ctx, decl):
    """An enum goes into an Any by value and comes out by value."""
    if not ctx.any_ops:
        return
    ctx.need_c_cpp("tao/AnyTypeCode/Any_Dual_Impl_T.h")
    q = names.qualified(decl)
    declare(ctx, q, by_value=True)
    impl = "::TAO::Any_Dual_Impl_T< %s>" % q
    destructor = "_tao_any_destructor_" + names.flat(decl)
    args = "%s, %s" % (destructor, typecodes.constant(decl))
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("static void")
    c("%s (void *_tao_void_pointer)" % destructor)
    c("{")
    c("  delete static_cast<%s *> (_tao_void_pointer);" % q)
    c("}")
    c.blank()
    c("void")
    c("operator<<= (::CORBA::Any &_tao_any, %s _tao_elem)" % q)
    c("{")
    c("  %s::insert_copy (_tao_any, %s, _tao_elem);" % (impl, args))
    c("}")
    c.blank()
    c("::CORBA::Boolean")
    c("operator>>= (const ::CORBA::Any &_tao_any, %s &_tao_elem)" % q)
    c("{")
    c("  const %s *_tao_value = nullptr;" % q)
    c("  if (!%s::extract (_tao_any, %s, _tao_value))" % (impl, args))
    c("    return false;")
    c("  _tao_elem = *_tao_value;")
    c("  return true;")
    c("}")
