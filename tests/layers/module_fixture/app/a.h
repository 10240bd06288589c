/*
 * Declares a(), which d() reaches through app/d.h.
 */
#pragma once
int a();
