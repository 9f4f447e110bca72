#include <iostream>

int main() {
  std::cout << "lifesim: the engine layer is built; the game's screens are not yet.\n";
  return 0;
}
