// The labyrinth's map objects: people, chests, stairs and warps, and what they say.
#include "content/content_set.h"

void BuildMapContent(ContentSet& set) { (void)set; }
