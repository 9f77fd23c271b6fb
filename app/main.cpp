#include <cstdio>
int main() {
  std::puts("vantprint");
  return 0;
}
