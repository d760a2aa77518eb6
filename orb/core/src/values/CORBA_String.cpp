// Strings are arrays made with new[], the same allocation ACE's CDR input uses for the
// strings it reads, so either may free the other's; the shared empty string is never
// freed.
#include "tao/CORBA_String.h"

#include <cstring>
#include <cwchar>

char TAO::shared_empty_string[1] = { '\0' };

char *
CORBA::string_alloc (CORBA::ULong len)
{
  char *s = new char[static_cast<size_t> (len) + 1];
  s[0] = '\0';
  return s;
}

char *
CORBA::string_dup (const char *str)
{
  if (str == nullptr)
    return nullptr;
  size_t const len = std::strlen (str);
  char *s = new char[len + 1];
  std::memcpy (s, str, len + 1);
  return s;
}

void
CORBA::string_free (char *str)
{
  if (str != TAO::shared_empty_string)
    delete[] str;
}

CORBA::WChar *
CORBA::wstring_alloc (CORBA::ULong len)
{
  WChar *s = new WChar[static_cast<size_t> (len) + 1];
  s[0] = 0;
  return s;
}

CORBA::WChar *
CORBA::wstring_dup (const WChar *str)
{
  if (str == nullptr)
    return nullptr;
  size_t len = 0;
  while (str[len] != 0)
    ++len;
  WChar *s = new WChar[len + 1];
  std::memcpy (s, str, (len + 1) * sizeof (WChar));
  return s;
}

void
CORBA::wstring_free (WChar *str)
{
  delete[] str;
}
