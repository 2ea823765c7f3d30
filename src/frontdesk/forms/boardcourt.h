#pragma once
// The court selected on the court board, as the front-desk commands read it.
#include "ui/boardselection.h"
