// ORB::string_to_object and ORB::object_to_string: the corbaloc grammar, IOR strings, file
// references, and every malformed form raising a system exception instead of crashing.
#include "CoreTestSupport.h"

#include "tao/CORBA_String.h"
#include "tao/IIOP_Profile.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace core_test;

namespace
{
  // One profile that a URL should produce. expect_profiles compares these fields with a
  // TAO::IIOP_Profile; the major version has no field because it is checked against 1 there.
  struct Address
  {
    int minor;
    std::string host;
    unsigned port;
    // Holds the key after its %-escapes are decoded. A std::string carries its length, so a key
    // may contain NUL octets.
    std::string key;
  };

  struct Url_Case
  {
    const char *url;
    // Listed in the order of the addresses in the URL, since expect_profiles compares by index.
    std::vector<Address> profiles;
  };

  const std::vector<Url_Case> &valid_urls ()
  {
    static const std::vector<Url_Case> cases = {
      { "corbaloc::fm.example.org:1234/Manager", { { 2, "fm.example.org", 1234, "Manager" } } },
      { "corbaloc:iiop:10.1.2.3:2000/a/b", { { 2, "10.1.2.3", 2000, "a/b" } } },
      { "corbaloc:iiop:1.0@host/k", { { 0, "host", 2809, "k" } } },
      { "corbaloc:iiop:1.1@host:99/k", { { 1, "host", 99, "k" } } },
      { "corbaloc::host", { { 2, "host", 2809, "" } } },
      { "corbaloc::host:65535/", { { 2, "host", 65535, "" } } },
      { "corbaloc:iiop:[::1]:3000/k", { { 2, "::1", 3000, "k" } } },
      { "corbaloc:iiop:1.2@[fe80::1%eth0]/k", { { 2, "fe80::1%eth0", 2809, "k" } } },
      { "corbaloc:iiop:[::ffff:127.0.0.1]:7/k", { { 2, "::ffff:127.0.0.1", 7, "k" } } },
      { "CORBALOC:IIOP:Host:1/K", { { 2, "Host", 1, "K" } } },
      { "corbaloc::h/%00%ff%2F%25", { { 2, "h", 2809, std::string ("\0\xff/%", 4) } } },
      { "corbaloc::h1,:h2:99,iiop:1.1@[::1]:7/Fault%20Manager",
        { { 2, "h1", 2809, "Fault Manager" },
          { 2, "h2", 99, "Fault Manager" },
          { 1, "::1", 7, "Fault Manager" } } },
    };
    return cases;
  }

  // A failed ASSERT leaves just this helper, not the calling test. The null check has to come
  // before stub_of, and the size checks before the loop that indexes both lists.
  void expect_profiles (CORBA::Object_ptr obj, const std::vector<Address> &expected,
                        const std::string &what)
  {
    ASSERT_NE (obj, nullptr) << what;
    const TAO_Stub &stub = stub_of (obj);
    EXPECT_STREQ (stub.type_id (), "") << what;
    ASSERT_EQ (stub.iiop_profiles ().size (), expected.size ()) << what;
    ASSERT_EQ (stub.ior ().profiles.length (), expected.size ()) << what;
    for (size_t i = 0; i != expected.size (); ++i)
      {
        const TAO::IIOP_Profile &p = stub.iiop_profiles ()[i];
        EXPECT_EQ (p.major, 1) << what;
        EXPECT_EQ (p.minor, expected[i].minor) << what;
        EXPECT_EQ (p.endpoint.host, expected[i].host) << what;
        EXPECT_EQ (p.endpoint.port, expected[i].port) << what;
        EXPECT_EQ (p.object_key, expected[i].key) << what;
        EXPECT_EQ (p.components.length (), 0u) << what;
      }
  }

  template <typename E> void expect_raises (const std::string &s)
  {
    try
      {
        CORBA::Object_var obj = orb ()->string_to_object (s.c_str ());
        ADD_FAILURE () << "no exception for \"" << s << "\"";
      }
    catch (const E &e)
      {
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO) << s;
      }
    catch (const CORBA::Exception &e)
      {
        ADD_FAILURE () << "\"" << s << "\" raised " << e._name ();
      }
  }

  /// A temporary file that is removed again.
  struct Temp_File
  {
    explicit Temp_File (const std::string &content)
    {
      // mkstemp replaces the X characters in place, so the buffer must be writable and path is
      // taken from it after the call.
      char name[] = "/tmp/core_test_ior_XXXXXX";
      const int fd = mkstemp (name);
      path = name;
      if (fd >= 0)
        {
          if (!content.empty ())
            {
              EXPECT_EQ (write (fd, content.data (), content.size ()),
                         static_cast<ssize_t> (content.size ()));
            }
          close (fd);
        }
    }
    ~Temp_File () { std::remove (path.c_str ()); }
    std::string path;
  };
}

TEST (ObjectUrl, CorbalocAddressesBecomeOneIiopProfileEach)
{
  for (const Url_Case &c : valid_urls ())
    {
      CORBA::Object_var obj = object (c.url);
      expect_profiles (obj.in (), c.profiles, c.url);
    }
}

TEST (ObjectUrl, CorbalocKeyEscapesAreDecoded)
{
  CORBA::Object_var obj = object ("corbaloc::h:1/a%20b%2f%41%7e");
  EXPECT_EQ (stub_of (obj.in ()).iiop_profiles ().at (0).object_key, "a b/A~");
}

TEST (ObjectUrl, MalformedStringsRaiseBadParam)
{
  const char *const bad[] = {
    "",
    "foo",
    "foo:bar",
    "iiop://host:1/k",
    "corbaloc",
    "corbaloc:",
    "corbaloc:iiop:",
    "corbaloc::",
    "corbaloc::/k",
    "corbaloc::host:/k",
    "corbaloc::host:0/k",
    "corbaloc::host:65536/k",
    "corbaloc::host:123456/k",
    "corbaloc::host:12ab/k",
    "corbaloc::host:-1/k",
    "corbaloc::ho st/k",
    "corbaloc::host:1:2/k",
    "corbaloc::[::1/k",
    "corbaloc::[::1]x/k",
    "corbaloc::[::1]:/k",
    "corbaloc::[]:1/k",
    "corbaloc::[nothex]:1/k",
    "corbaloc::[::1%]:1/k",
    "corbaloc:iiop:2.0@host/k",
    "corbaloc:iiop:1@host/k",
    "corbaloc:iiop:1.x@host/k",
    "corbaloc:iiop:1.256@host/k",
    "corbaloc:iiop:@host/k",
    "corbaloc::host/k%",
    "corbaloc::host/k%4",
    "corbaloc::host/k%zz",
    "corbaloc::host/k%g0",
    "corbaloc:rir:/NameService",
    "corbaloc:ssliop:host:1/k",
    "corbaloc::h1,,h2/k",
    "corbaloc::h1,/k",
    "IOR:",
    "IOR:0",
    "IOR:012",
    "IOR:0g",
    "IOR:zz",
    "IOR: 1",
    "IOR:0\n",
    "file://",
    "file:///nonexistent/core_test/file.ior",
  };
  for (const char *s : bad)
    expect_raises<CORBA::BAD_PARAM> (s);
  EXPECT_THROW (orb ()->string_to_object (nullptr), CORBA::BAD_PARAM);
}

TEST (ObjectUrl, IorStringsWhoseOctetsDoNotDecodeRaiseInvObjref)
{
  const char *const bad[] = {
    "IOR:02",                                               // byte order octet neither 0 nor 1
    "IOR:01",                                               // nothing after the byte order
    "IOR:0100000005000000",                                 // type id cut short
    "IOR:01000000ffffffff",                                 // absurd type id length
    "IOR:010000000100000000000000",                         // no profile count
    "IOR:0100000001000000000000000100000000",               // one profile announced, none there
    "IOR:01000000010000000000000000ffffff",                 // absurd profile count
    "IOR:0100000001000000000000000100000000000000ffffff7f", // absurd profile length
    "IOR:00000000000000024142000000000000",                 // big-endian type id without its NUL
  };
  for (const char *s : bad)
    expect_raises<CORBA::INV_OBJREF> (s);
}

TEST (ObjectUrl, NilReferenceStringsInBothByteOrders)
{
  CORBA::String_var s = orb ()->object_to_string (nullptr);
  // Sixteen octets: 01 and three of padding, 01000000 as the length of a type id that is just its
  // NUL, that NUL and three of padding, then 00000000 for no profiles.
  EXPECT_STREQ (s.in (), "IOR:01000000010000000000000000000000");
  EXPECT_EQ (object (s.in ()).in (), nullptr);
  EXPECT_EQ (object ("IOR:00000000000000010000000000000000").in (), nullptr);
}

TEST (ObjectUrl, IorStringsRoundTripUnchanged)
{
  CORBA::Object_var from_url = object ("corbaloc::h1:5,iiop:1.0@h2:6/Key%00");
  CORBA::String_var first = orb ()->object_to_string (from_url.in ());
  CORBA::Object_var again = object (first.in ());
  expect_profiles (
    again.in (),
    { { 2, "h1", 5, std::string ("Key\0", 4) }, { 0, "h2", 6, std::string ("Key\0", 4) } },
    first.in ());
  CORBA::String_var second = orb ()->object_to_string (again.in ());
  EXPECT_STREQ (first.in (), second.in ());

  // Upper-case hex digits and a lower-case prefix read the same.
  std::string upper = std::string ("ior:") + (first.in () + 4);
  for (char &c : upper)
    if (c >= 'a' && c <= 'f')
      c = static_cast<char> (c - 'a' + 'A');
  CORBA::Object_var from_upper = object (upper);
  CORBA::String_var third = orb ()->object_to_string (from_upper.in ());
  EXPECT_STREQ (first.in (), third.in ());
}

TEST (ObjectUrl, FileReferencesHoldIorOrCorbaloc)
{
  CORBA::Object_var ref = object ("corbaloc::filehost:77/FromFile");
  CORBA::String_var ior = orb ()->object_to_string (ref.in ());

  Temp_File with_ior (std::string ("  ") + ior.in () + "\n");
  CORBA::Object_var a = object ("file://" + with_ior.path);
  expect_profiles (a.in (), { { 2, "filehost", 77, "FromFile" } }, with_ior.path);

  Temp_File with_url ("corbaloc::filehost:78/Other\r\n");
  CORBA::Object_var b = object ("file://" + with_url.path);
  expect_profiles (b.in (), { { 2, "filehost", 78, "Other" } }, with_url.path);

  // A file names no further file, and holds something.
  Temp_File nested ("file://" + with_ior.path + "\n");
  expect_raises<CORBA::BAD_PARAM> ("file://" + nested.path);
  Temp_File empty ("");
  expect_raises<CORBA::BAD_PARAM> ("file://" + empty.path);
  Temp_File garbage ("IOR:zz\n");
  expect_raises<CORBA::BAD_PARAM> ("file://" + garbage.path);
  expect_raises<CORBA::BAD_PARAM> ("file:///tmp");
}

TEST (ObjectUrl, LocalObjectsCannotBeStringified)
{
  struct Local : CORBA::Object
  {
    Local () : CORBA::Object (0) {}
  };
  CORBA::Object_var local = new Local;
  // The String_var is declared inside the macro so that a string returned by mistake would still
  // be freed. Unlike the null reference, which has a nil IOR, this object raises MARSHAL.
  EXPECT_THROW (CORBA::String_var s = orb ()->object_to_string (local.in ()), CORBA::MARSHAL);
}
