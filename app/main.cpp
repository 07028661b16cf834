// Program entry.
#include "frame/startup.h"

int main() { return GameMain(); }
