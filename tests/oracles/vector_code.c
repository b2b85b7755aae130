/* Loops that GCC vectorizes: compiled for 32-bit targets with AVX-512 (EVEX) or XOP and FMA4 by
   the compiled-code tests, which read the instructions back. Freestanding: no headers. */
typedef unsigned int u32;
/* restrict on every pointer tells the compiler the three arrays never overlap, so the loop needs
   no run-time overlap check before its vector path. */
void addf(float *restrict a, const float *restrict b, const float *restrict c, int n) { for (int i = 0; i < n; ++i) a[i] = b[i] + c[i] * 3.0f; }
void addd(double *restrict a, const double *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = a[i] * b[i] - 1.5; }
int sumi(const int *a, int n) { int s = 0; for (int i = 0; i < n; ++i) s += a[i]; return s; }
/* Only one array is read and written here, so no restrict is needed; the nested conditionals pin
   each element between lo and hi. */
void clampf(float *a, int n, float lo, float hi) { for (int i = 0; i < n; ++i) a[i] = a[i] < lo ? lo : (a[i] > hi ? hi : a[i]); }
/* The if makes each store conditional: a[i] changes only where b[i] exceeds 5, so vector code has
   to carry a per-element condition. */
void condadd(int *restrict a, const int *restrict b, int n) { for (int i = 0; i < n; ++i) if (b[i] > 5) a[i] += b[i]; }
float dotf(const float *a, const float *b, int n) { float s = 0; for (int i = 0; i < n; ++i) s += a[i] * b[i]; return s; }
/* __builtin_sqrt gives the square root without a header, which this freestanding file cannot
   include. */
void sqrtd(double *a, int n) { for (int i = 0; i < n; ++i) a[i] = __builtin_sqrt(a[i]); }
void xorbuf(u32 *restrict a, const u32 *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] ^= b[i] | (b[i] >> 3); }
void i2f(float *restrict a, const int *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = (float)b[i]; }
void maxi(int *restrict a, const int *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = a[i] > b[i] ? a[i] : b[i]; }
void fma3(double *restrict a, const double *restrict b, const double *restrict c, int n) { for (int i = 0; i < n; ++i) a[i] = a[i] * b[i] + c[i]; }
/* Each product is 64 bits wide even though the target's general registers hold 32. */
void mulll(long long *restrict a, const long long *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = a[i] * b[i]; }
void bytes(unsigned char *restrict a, const unsigned char *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = (unsigned char)(a[i] + b[i]); }
void shorts(short *restrict a, const short *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = (short)(a[i] * b[i]); }
/* b is read at positions taken from idx rather than at i, so the loads are indexed, not
   consecutive. */
void gatherf(float *restrict a, const float *restrict b, const int *restrict idx, int n) { for (int i = 0; i < n; ++i) a[i] = b[idx[i]]; }
void scale(float *a, int n, float s) { for (int i = 0; i < n; ++i) a[i] *= s; }
/* The comparison yields 0 or 1, so c counts the positive elements; a NaN compares false and is not
   counted. */
int countpos(const float *a, int n) { int c = 0; for (int i = 0; i < n; ++i) c += a[i] > 0.0f; return c; }
/* Each float is widened to double, so the output takes twice the bytes of the input. */
void f2d(double *restrict a, const float *restrict b, int n) { for (int i = 0; i < n; ++i) a[i] = b[i]; }
