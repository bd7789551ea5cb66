/*
 * Defines the one shared pointer, null from program start until assigned.
 */
#include "data/WorkingQcFile.h"

QcFile* WorkingQcFile = nullptr;
