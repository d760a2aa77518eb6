// A client of the installed package: it includes the one public header and encodes a value.
#include "TovufmC.h"

#include <cstdio>

int
main ()
{
  Tovufm::LGSeq numbers;
  numbers.length (2);
  numbers[0] = 1;
  numbers[1] = 2;
  TAO_OutputCDR out;
  if (!(out << numbers) || out.total_length () != 12)
    return 1;
  std::puts ("installed client ok");
  return 0;
}
