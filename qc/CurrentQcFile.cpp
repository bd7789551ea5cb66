/*
 * Defines the shared lot pointer, which starts null and owns nothing.
 */
#include "qc/CurrentQcFile.h"

QcFile* CurrentQcFile = nullptr;
