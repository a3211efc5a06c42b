/* Preloaded into a windowed game to count the frames it shows: each present
   (SDL 2's renderer or an SDL 1.2 OpenGL swap) bumps a counter kept in a small
   shared file, so the count survives the process being killed and can be
   read while it runs. The file is named by FRAME_COUNTER_FILE. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

struct Count {
  volatile uint64_t frames;
  volatile double lastSeconds; /* CLOCK_MONOTONIC at the last present */
};

static struct Count* Shared(void) {
  static struct Count* count;
  static int tried;
  if (!tried) {
    tried = 1;
    const char* path = getenv("FRAME_COUNTER_FILE");
    if (!path) return NULL;
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return NULL;
    if (ftruncate(fd, sizeof(struct Count)) == 0) {
      void* p = mmap(NULL, sizeof(struct Count), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (p != MAP_FAILED) count = p;
    }
    close(fd);
  }
  return count;
}

static void Counted(void) {
  struct Count* c = Shared();
  if (!c) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  c->lastSeconds = (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
  c->frames = c->frames + 1;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  Counted();
}

void SDL_GL_SwapBuffers(void) {
  static void (*real)(void);
  if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
  real();
  Counted();
}
