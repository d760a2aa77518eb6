"""Reference classes and stubs of interfaces: for each interface its _ptr/_var/_out names,
TAO::Objref_Traits, the class with _narrow and kin, its CDR and Any operators and type
code, and one stub per operation and attribute accessor, each of the one shape the
invocation adapter expects. The argument traits the stubs need come first in the
source file, once per type."""

from omniidl import idlast, idltype

from tovu_cxx import arguments
from tovu_cxx import names
from tovu_cxx import nested
from tovu_cxx import operations
from tovu_cxx import skeletons
from tovu_cxx import ties
from tovu_cxx.arguments import scoped, identifier
from tovu_cxx.cxx_text import class_head, in_namespaces, once, write


_write = write


def _export(ctx):
    return ctx.export


# ------------------------------------------------------------------------ header


def _forward_text(node):
    path = node.scopedName()
    name = identifier(path[-1])
    body = ("class {n};\n"
            "typedef {n} *{n}_ptr;\n"
            "typedef TAO_Objref_Var_T<{n}> {n}_var;\n"
            "typedef TAO_Objref_Out_T<{n}> {n}_out;").format(n=name)
    return in_namespaces(path[:-1], body)


def _header_includes(ctx):
    if once(ctx, "header includes"):
        any = ('#include "tao/AnyTypeCode/Any.h"\n#include "tao/AnyTypeCode/Any_Impl_T.h"\n'
               if ctx.any_ops else "")
        _write(ctx.c_h, _HEADER_INCLUDES.format(any=any))


def emit_forward(ctx, node):
    """The names of a forward-declared interface, before its definition."""
    _header_includes(ctx)
    if once(ctx, ("forward", tuple(node.scopedName()))):
        _write(ctx.c_h, "\n" + _forward_text(node))


def _traits_text(ctx, full):
    return ("\nnamespace TAO\n{{\n"
            "  template <>\n"
            "  struct {e}Objref_Traits< {f}>\n"
            "  {{\n"
            "    static {f}_ptr duplicate ({f}_ptr p);\n"
            "    static void release ({f}_ptr p);\n"
            "    static {f}_ptr nil ();\n"
            "    static ::CORBA::Boolean marshal (const {f}_ptr p, TAO_OutputCDR &cdr);\n"
            "  }};\n"
            "}}\n").format(e=_export(ctx), f=full)


def _bases(node):
    return [scoped(b.scopedName()) for b in operations.ancestors_direct(node)]


def _class_text(ctx, node, calls, nested_body):
    path = node.scopedName()
    n = identifier(path[-1])
    bases = _bases(node) or ["::CORBA::Object"]
    lines = class_head(_export(ctx) + n, bases)
    lines.append("{")
    lines.append("public:")
    lines.append("  friend class TAO::Narrow_Utils<%s>;" % n)
    lines.append("")
    lines.append("  typedef %s_ptr _ptr_type;" % n)
    lines.append("  typedef %s_var _var_type;" % n)
    lines.append("  typedef %s_out _out_type;" % n)
    lines.append("")
    if nested_body:
        lines.extend(("  " + line) if line else "" for line in nested_body)
        lines.append("")
    lines.append("  static %s_ptr _duplicate (%s_ptr obj);" % (n, n))
    lines.append("  static void _tao_release (%s_ptr obj);" % n)
    lines.append("  static %s_ptr _narrow (::CORBA::Object_ptr obj);" % n)
    lines.append("  static %s_ptr _unchecked_narrow (::CORBA::Object_ptr obj);" % n)
    lines.append("  static %s_ptr _nil () { return nullptr; }" % n)
    lines.append("  static void _tao_any_destructor (void *x);")
    lines += operations.member_declarations(calls)
    lines.append("")
    lines.append("  ::CORBA::Boolean _is_a (const char *type_id) override;")
    lines.append("  const char *_interface_repository_id () const override;")
    lines.append("  ::CORBA::Boolean marshal (TAO_OutputCDR &cdr) override;")
    lines.append("")
    lines.append("protected:")
    lines.append("  %s ();" % n)
    lines.append("  %s (::IOP::IOR *ior, TAO_ORB_Core *orb_core);" % n)
    pad = " " * (len(n) + 4)
    lines.append("  %s (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated = false," % n)
    lines.append("%sTAO_Abstract_ServantBase *servant = nullptr," % pad)
    lines.append("%sTAO_ORB_Core *orb_core = nullptr);" % pad)
    lines.append("  ~%s () override;" % n)
    lines.append("")
    lines.append("private:")
    lines.append("  %s (const %s &) = delete;" % (n, n))
    lines.append("  void operator= (const %s &) = delete;" % n)
    lines.append("};")
    if ctx.typecodes:
        lines.append("")
        lines.append("extern %s::CORBA::TypeCode_ptr const _tc_%s;" % (_export(ctx), n))
    return "\n".join(lines)


def _operators_decl(ctx, full):
    e = _export(ctx)
    cdr = ("\n{e}::CORBA::Boolean operator<< (TAO_OutputCDR &, const {f}_ptr);\n"
           "{e}::CORBA::Boolean operator>> (TAO_InputCDR &, {f}_ptr &);\n").format(e=e, f=full)
    any_ops = ("\n"
               "namespace TAO\n{{\n"
               "  template <>\n"
               "  {e}::CORBA::Boolean Any_Impl_T< {f}>::to_object (::CORBA::Object_ptr &) const;\n"
               "}}\n"
               "\n"
               "{e}void operator<<= (::CORBA::Any &, {f}_ptr);\n"
               "{e}void operator<<= (::CORBA::Any &, {f}_ptr *);\n"
               "{e}::CORBA::Boolean operator>>= (const ::CORBA::Any &, {f}_ptr &);\n"
               ).format(e=e, f=full)
    return cdr + any_ops if ctx.any_ops else cdr


def _header(ctx, node, calls, nested_body, nested_after):
    full = scoped(node.scopedName())
    text = "\n// " + "-" * 70 + " " + full[2:] + "\n"
    if once(ctx, ("forward", tuple(node.scopedName()))):
        text += "\n" + _forward_text(node)
    text += _traits_text(ctx, full)
    text += "\n" + in_namespaces(node.scopedName()[:-1],
                                 _class_text(ctx, node, calls, nested_body))
    text += "\n" + nested_after
    text += _operators_decl(ctx, full)
    return text


# ------------------------------------------------------------------------ source


_SOURCE_INCLUDES = ["tao/Invocation_Adapter.h", "cstring"]
_TYPECODE_INCLUDES = [
    "tao/AnyTypeCode/Null_RefCount_Policy.h", "tao/AnyTypeCode/Objref_TypeCode_Static.h"]

_HEADER_INCLUDES = """
#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/CDR.h"
{any}
class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;
"""


def _repository_ids(node):
    return [node.repoId()] + [b.repoId() for b in operations.ancestors(node)]


def _identity_text(ctx, node):
    # Definitions name their class without the leading "::": after a return type it would
    # join the type's name.
    full = scoped(node.scopedName())[2:]
    n = identifier(node.scopedName()[-1])
    ids = _repository_ids(node) + ["IDL:omg.org/CORBA/Object:1.0"]
    tests = "\n          || ".join('std::strcmp (value, "%s") == 0' % i for i in ids)
    base = "::CORBA::Object"
    identity = """
// ---------------------------------------------------------------------- {f}

{f}_ptr
{f}::_duplicate ({n}_ptr obj)
{{
  if (!::CORBA::is_nil (obj))
    obj->_add_ref ();
  return obj;
}}

void
{f}::_tao_release ({n}_ptr obj)
{{
  ::CORBA::release (obj);
}}

{f}_ptr
{f}::_narrow (::CORBA::Object_ptr obj)
{{
  return TAO::Narrow_Utils<{n}>::narrow (obj, "{rid}");
}}

{f}_ptr
{f}::_unchecked_narrow (::CORBA::Object_ptr obj)
{{
  return TAO::Narrow_Utils<{n}>::unchecked_narrow (obj);
}}

void
{f}::_tao_any_destructor (void *x)
{{
  _tao_release (static_cast<{n}_ptr> (x));
}}

{f}::{n} ()
  : ::CORBA::Object (0)
{{
}}

{f}::{n} (::IOP::IOR *ior, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (ior, orb_core)
{{
}}

{f}::{n} (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated,
{pad}TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (objref, _tao_collocated, servant, orb_core)
{{
}}

{f}::~{n} ()
{{
}}

::CORBA::Boolean
{f}::_is_a (const char *value)
{{
  if (value != nullptr
      && ({tests}))
    return true;
  return this->{base}::_is_a (value);
}}

const char *
{f}::_interface_repository_id () const
{{
  return "{rid}";
}}

::CORBA::Boolean
{f}::marshal (TAO_OutputCDR &cdr)
{{
  return cdr << this;
}}

{f}_ptr
TAO::Objref_Traits< {f}>::duplicate ({f}_ptr p)
{{
  return {f}::_duplicate (p);
}}

void
TAO::Objref_Traits< {f}>::release ({f}_ptr p)
{{
  {f}::_tao_release (p);
}}

{f}_ptr
TAO::Objref_Traits< {f}>::nil ()
{{
  return {f}::_nil ();
}}

::CORBA::Boolean
TAO::Objref_Traits< {f}>::marshal (const {f}_ptr p, TAO_OutputCDR &cdr)
{{
  return ::CORBA::Object::marshal (p, cdr);
}}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const {f}_ptr _tao_objref)
{{
  ::CORBA::Object_ptr _tao_corba_obj = _tao_objref;
  return strm << _tao_corba_obj;
}}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, {f}_ptr &_tao_objref)
{{
  ::CORBA::Object_var obj;
  if (!(strm >> obj.inout ()))
    return false;
  _tao_objref = TAO::Narrow_Utils<{f}>::unchecked_narrow (obj.in ());
  return true;
}}
"""
    typecode = """
static TAO::TypeCode::Objref<char const *, TAO::Null_RefCount_Policy>
  _tao_tc_{flat} (::CORBA::tk_objref, "{rid}", "{local}");
::CORBA::TypeCode_ptr const {tc_definition} = &_tao_tc_{flat};
"""
    any_ops = """
// The specialisation comes before any use of the holder, so that its virtual table is
// built with it.
template <>
::CORBA::Boolean
TAO::Any_Impl_T<{f}>::to_object (::CORBA::Object_ptr &_tao_elem) const
{{
  _tao_elem = ::CORBA::Object::_duplicate (this->value_);
  return true;
}}

void
operator<<= (::CORBA::Any &_tao_any, {f}_ptr _tao_elem)
{{
  {f}_ptr _tao_objptr = {f}::_duplicate (_tao_elem);
  _tao_any <<= &_tao_objptr;
}}

void
operator<<= (::CORBA::Any &_tao_any, {f}_ptr *_tao_elem)
{{
  TAO::Any_Impl_T<{f}>::insert (
    _tao_any, {f}::_tao_any_destructor, {tc}, *_tao_elem);
}}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, {f}_ptr &_tao_elem)
{{
  return TAO::Any_Impl_T<{f}>::extract (
    _tao_any, {f}::_tao_any_destructor, {tc}, _tao_elem);
}}
"""
    text = identity + (typecode if ctx.typecodes else "") + (any_ops if ctx.any_ops else "")
    return text.format(f=full, n=n, rid=node.repoId(), tests=tests, base=base,
            local=node.scopedName()[-1],
            tc=scoped(node.scopedName()[:-1] + ["_tc_" + node.scopedName()[-1]]),
            tc_definition=scoped(node.scopedName()[:-1] + ["_tc_" + node.scopedName()[-1]])[2:],
            flat="_".join(node.scopedName()),
            pad=" " * (len(full) + len(n) + 3),
            )


# ------------------------------------------------------------------------ stubs


def _traits_of(decl, policy):
    """The (key, traits template) of a declaration that names a parameter type of its own,
    or None: plain aliases share their target's traits. @a policy puts a value into an Any
    for a request interceptor."""
    if isinstance(decl, idlast.Interface):
        n = scoped(decl.scopedName())
        return n, ("Object_Arg_Traits_T< %s_ptr, %s_var, %s_out, %s>"
                   % (n, n, n, policy))
    if isinstance(decl, idlast.Enum):
        n = scoped(decl.scopedName())
        return n, "Basic_Arg_Traits_T< %s, %s>" % (n, policy)
    if isinstance(decl, (idlast.Struct, idlast.Union)):
        n = scoped(decl.scopedName())
        size = "Var" if names.is_variable_decl(decl) else "Fixed"
        return n, "%s_Size_Arg_Traits_T< %s, %s>" % (size, n, policy)
    if isinstance(decl, idlast.Declarator) and decl.sizes():
        n = scoped(decl.scopedName())
        if names.is_variable(decl.alias().aliasType()):
            return n + "_tag", ("Var_Array_Arg_Traits_T< %s_out, %s_forany, "
                                "%s>" % (n, n, policy))
        return n + "_tag", "Fixed_Array_Arg_Traits_T< %s_forany, %s>" % (n, policy)
    if isinstance(decl, idlast.Declarator) and not decl.sizes():
        target = decl.alias().aliasType()
        if target.kind() == idltype.tk_sequence:
            n = scoped(decl.scopedName())
            return n, "Var_Size_Arg_Traits_T< %s, %s>" % (n, policy)
    return None


def _parameter_types(declarations):
    """The declarations of this file that name parameter types, nested ones included."""
    for decl in declarations:
        if not decl.mainFile():
            continue
        if isinstance(decl, idlast.Module):
            yield from _parameter_types(decl.definitions())
            continue
        if isinstance(decl, idlast.Typedef):
            yield from decl.declarators()
            continue
        yield decl
        if isinstance(decl, idlast.Interface):
            yield from _parameter_types(decl.declarations())


_TRAITS_INCLUDES = [
    "tao/Arg_Traits_T.h", "tao/Any_Insert_Policy_T.h", "tao/Basic_Arguments.h",
    "tao/Special_Basic_Arguments.h", "tao/UB_String_Arguments.h", "tao/Var_Size_Argument_T.h",
    "tao/Fixed_Size_Argument_T.h", "tao/Object_Argument_T.h"]
_ANY_TRAITS_INCLUDES = ["tao/AnyTypeCode/Any_Arg_Traits.h"]


def emit_end(ctx):
    """The TAO::Arg_Traits of every parameter type this file declares, at the end of its
    header, where the types and their Any operators are complete: stubs of this file and
    of files that include it pass them through these, and each has one specialisation."""
    # Without Any operators, interceptors see no values of this file's types.
    policy = "TAO::Any_Insert_Policy_Stream" if ctx.any_ops else "TAO::Any_Insert_Policy_Noop"
    traits = [t for t in (_traits_of(d, policy) for d in _parameter_types(ctx.tree.declarations()))
              if t]
    if not traits:
        return
    for header in _TRAITS_INCLUDES + (_ANY_TRAITS_INCLUDES if ctx.any_ops else []):
        ctx.need_c_h(header)
    if any(key.endswith("_tag") for key, _ in traits):
        ctx.need_c_h("tao/Array_Argument_T.h")
    body = "".join("\n  template <>\n  class Arg_Traits< %s>\n    : public %s\n  {\n  };\n"
                   % (key, base) for key, base in traits)
    _write(ctx.c_h, "// The argument classes of this file's types in operations.\nnamespace TAO\n{"
           + body + "}\n")


def _exceptions_text(ctx, call, array):
    entries = []
    for e in call.raises:
        f = scoped(e.scopedName())
        tc = scoped(e.scopedName()[:-1] + ["_tc_" + e.scopedName()[-1]]) if ctx.typecodes \
            else "nullptr"
        entries.append('    { "%s", %s::_alloc, %s }' % (e.repoId(), f, tc))
    return "  static TAO::Exception_Data %s[] =\n    {\n%s\n    };\n" % (
        array, ",\n".join(entries))


def _stub_text(ctx, node, call):
    full = scoped(node.scopedName())[2:]
    lines = []
    lines.append("")
    lines.append(call.result_type() if call.result_type().endswith("*")
                  else call.result_type())
    lines.append("%s::%s %s" % (full, call.method, call.signature("")))
    lines.append("{")
    lines.append("  if (!this->is_evaluated ())")
    lines.append("    ::CORBA::Object::tao_object_initialize (this);")
    lines.append("")
    if call.result is None:
        lines.append("  TAO::RetArgument _tao_retval;")
    else:
        lines.append("  TAO::Arg_Traits< %s>::ret_val _tao_retval;" % call.result.key)
    kinds = {operations.IN: "in_arg_val", operations.OUT: "out_arg_val",
             operations.INOUT: "inout_arg_val"}
    for p in call.params:
        lines.append("  TAO::Arg_Traits< %s>::%s _tao_%s (%s);"
                      % (p.passing.key, kinds[p.direction], p.name, p.name))
    lines.append("")
    lines.append("  TAO::Argument *_the_tao_operation_signature [] =")
    lines.append("    {")
    slots = ["&_tao_retval"] + ["&_tao_" + p.name for p in call.params]
    lines.append(",\n".join("      " + s for s in slots))
    lines.append("    };")
    lines.append("")
    if call.raises:
        lines.append(_exceptions_text(ctx, call, "_tao_exceptiondata"))
    lines.append("  TAO::Invocation_Adapter _tao_call (")
    lines.append("      this,")
    lines.append("      _the_tao_operation_signature,")
    lines.append("      %d," % len(slots))
    lines.append('      "%s",' % call.operation)
    lines.append("      %d," % len(call.operation.encode()))
    lines.append("      TAO::TAO_CO_THRU_POA_STRATEGY,")
    lines.append("      TAO::%s," % ("TAO_ONEWAY_INVOCATION" if call.oneway
                                      else "TAO_TWOWAY_INVOCATION"))
    lines.append("      TAO::TAO_SYNCHRONOUS_INVOCATION);")
    lines.append("")
    if call.raises:
        lines.append("  _tao_call.invoke (_tao_exceptiondata, %d);" % len(call.raises))
    else:
        lines.append("  _tao_call.invoke (nullptr, 0);")
    if call.result is not None:
        lines.append("")
        lines.append("  return _tao_retval.retn ();")
    lines.append("}")
    return "\n".join(lines) + "\n"


# ------------------------------------------------------------------------ hooks


def _uses_any(node):
    """True when an operation or attribute of the interface passes an any."""
    types = []
    for member in node.callables():
        if isinstance(member, idlast.Attribute):
            types.append(member.attrType())
        else:
            types.append(member.returnType())
            types.extend(p.paramType() for p in member.parameters())
    return any(names.unalias(t).kind() == idltype.tk_any for t in types)


def emit_interface(ctx, node):
    """Everything of one interface definition, in the five output files."""
    calls = operations.calls_of(node)
    _header_includes(ctx)
    if _uses_any(node):
        # Also without Any operators (-Sa, -St): the any type and its argument classes.
        ctx.need_c_h("tao/AnyTypeCode/Any.h")
        ctx.need_c_h("tao/AnyTypeCode/Any_Arg_Traits.h")
    nested_body, nested_after = nested.emit(ctx, node)
    _write(ctx.c_h, _header(ctx, node, calls, nested_body, nested_after))
    for header in _SOURCE_INCLUDES + (_TYPECODE_INCLUDES if ctx.typecodes else []):
        ctx.need_c_cpp(header)
    _write(ctx.c_cpp, _identity_text(ctx, node))
    for c in calls:
        ctx.c_cpp.mark()
        _write(ctx.c_cpp, _stub_text(ctx, node, c))
    skeletons.emit(ctx, node)
    ties.emit(ctx, node)
