#pragma once

#include <string>

#include "depends/component/GridView.h"

// The cells of an item folder's icons: n = the number of pictures in `iconFolder`, and for
// i = 1 to n the icon "<iconFolder>/<i>.png" as cell number i. With a cell picture each icon
// sits centred on a sprite of it; without one the icon is the cell. An icon that does not load
// leaves no cell, and the later cells keep their own numbers.
GridCells loadNumberedIcons(const std::string& iconFolder, const std::string& cellPicture = "");
