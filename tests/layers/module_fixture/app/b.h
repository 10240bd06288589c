/*
 * Declares b(), which a() calls and app/all.h passes on.
 */
#pragma once
int b();
