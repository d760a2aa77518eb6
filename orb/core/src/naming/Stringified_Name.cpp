// Stringified names of the interoperable naming service: components separated by "/", id
// and kind by ".", with "\" escaping either separator and itself. The IDL declares only
// to_string and to_name; this syntax is the naming service's prose, so it is written here.
#include "tao/Naming_Resolver.h"
#include "tao/SystemException.h"

namespace
{
  /// BAD_PARAM's standard minor code for a malformed scheme-specific part of an object URL.
  const CORBA::ULong malformed = CORBA::OMGVMCID | 9;

  [[noreturn]] void bad_name ()
  {
    throw CORBA::BAD_PARAM (malformed, CORBA::COMPLETED_NO);
  }

  TAO::Naming::Name_Component read_component (const std::string &text, size_t from, size_t to)
  {
    TAO::Naming::Name_Component c;
    std::string *field = &c.id;
    bool dotted = false;
    for (size_t i = from; i < to; ++i)
      {
        const char ch = text[i];
        if (ch == '\\')
          {
            if (++i >= to)
              bad_name ();
            if (text[i] != '/' && text[i] != '.' && text[i] != '\\')
              bad_name ();
            *field += text[i];
          }
        else if (ch == '.')
          {
            if (dotted)
              bad_name ();
            dotted = true;
            field = &c.kind;
          }
        else
          *field += ch;
      }
    if (from == to)
      bad_name ();
    // "." alone stands for the empty id and kind; otherwise a dot needs a kind after it.
    if (dotted && c.kind.empty () && !(c.id.empty () && to - from == 1))
      bad_name ();
    return c;
  }

  void escape_into (std::string &out, const std::string &field)
  {
    for (const char ch : field)
      {
        if (ch == '/' || ch == '.' || ch == '\\')
          out += '\\';
        out += ch;
      }
  }
}

TAO::Naming::Name
TAO::Naming::string_to_name (const std::string &text)
{
  Name name;
  if (text.empty ())
    return name;
  size_t from = 0;
  for (size_t i = 0; i <= text.size (); ++i)
    {
      if (i < text.size () && text[i] == '\\')
        {
          if (i + 1 == text.size ())
            bad_name ();
          ++i;
          continue;
        }
      if (i == text.size () || text[i] == '/')
        {
          name.push_back (read_component (text, from, i < text.size () ? i : text.size ()));
          from = i + 1;
        }
    }
  return name;
}

std::string
TAO::Naming::name_to_string (const Name &name)
{
  std::string out;
  for (size_t i = 0; i < name.size (); ++i)
    {
      if (i > 0)
        out += '/';
      if (name[i].id.empty () && name[i].kind.empty ())
        {
          out += '.';
          continue;
        }
      escape_into (out, name[i].id);
      if (!name[i].kind.empty ())
        {
          out += '.';
          escape_into (out, name[i].kind);
        }
    }
  return out;
}
