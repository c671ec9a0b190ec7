/*
 * Takes a quarter-size copy of the camera picture, blurs it and shows it in BlurImage as a still
 * backdrop. With the material present at awake this happens there at once; otherwise awake only
 * keeps the copy and start finishes the work. The textures come from the shared render target
 * pool, and onDestroy gives back whichever is still held.
 */
#include "game/effects/BlurBackground.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"

void BlurBackground::serialize(engine::Fields& fields) {
  fields.field("BlurImage", BlurImage);
  engine::AssetFields::material(fields, "BlurMaterial", BlurMaterial);
}

// The caller takes over the returned pool texture and must release it. A 1920x1080 screen gives
// 480x270.
engine::RenderTexture* BlurBackground::CopyCameraPicture() {
  const engine::RenderTexture* source = engine::ShaderGlobals::texture("_CameraColorTexture");
  const engine::RenderTextureDesc size{engine::Screen::width() / 4, engine::Screen::height() / 4,
                                       engine::TextureFormat::RGBA8, 0};
  engine::RenderTexture* a = engine::RenderTargetPool::current().get(size);
  if (source) {
    engine::Graphics::blit(source, a);
  } else {
    // Nothing rendered yet: a dark backdrop rather than whatever the pool held.
    engine::Log::warning("blurred background on \"", gameObject().name(),
                         "\": no camera picture yet");
    engine::Graphics::clear(*a, engine::Color{0, 0, 0, 1});
  }
  return a;
}

engine::RenderTexture* BlurBackground::GetBlurTexture() {
  engine::RenderTexture* a = _copyAtAwake ? _copyAtAwake : CopyCameraPicture();
  // The copy now belongs to this call; left set, it would be released a second time in onDestroy.
  _copyAtAwake = nullptr;
  if (!BlurMaterial) {
    engine::Log::warning("blurred background on \"", gameObject().name(),
                         "\" has no blur material: the snapshot stays sharp");
    return a;
  }
  const engine::RenderTextureDesc size = a->desc();
  engine::RenderTargetPool& pool = engine::RenderTargetPool::current();
  // Two rounds, the second with a wider blur, each running material pass 0 from a to b and pass 1
  // back. A source is released only after the blit that reads it, so at most two textures are held
  // at a time, and just the final one remains for the caller.
  for (float blurSize : {1.0f, 1.5f}) {
    BlurMaterial->setFloat("_BlurSize", blurSize);
    engine::RenderTexture* b = pool.get(size);
    engine::Graphics::blit(a, b, BlurMaterial.get(), 0);
    pool.release(a);
    a = pool.get(size);
    engine::Graphics::blit(b, a, BlurMaterial.get(), 1);
    pool.release(b);
  }
  return a;
}

void BlurBackground::awake() {
  if (!engine::RenderTargetPool::isBound())
    return;
  // Made from a template, the material is there already: the backdrop is shown
  // from the first frame the panel is drawn in.
  if (BlurMaterial)
    ShowSnapshot();
  else
    _copyAtAwake = CopyCameraPicture();
}

void BlurBackground::start() {
  // Skipped when awake has already made the result; a second snapshot would overwrite the held
  // texture without releasing it.
  if (!_resultTexture)
    ShowSnapshot();
}

void BlurBackground::ShowSnapshot() {
  _resultTexture = GetBlurTexture();
  if (BlurImage)
    BlurImage->setTexture(_resultTexture);
}

void BlurBackground::onDestroy() {
  // Still set only if the object goes away between awake and the blur in start.
  if (_copyAtAwake && engine::RenderTargetPool::isBound())
    engine::RenderTargetPool::current().release(_copyAtAwake);
  _copyAtAwake = nullptr;
  if (!_resultTexture)
    return;
  // The image lets go of the texture before the pool can hand it to another user. An image that
  // has since been given a different texture is left alone.
  if (BlurImage && BlurImage->renderTexture() == _resultTexture)
    BlurImage->setTexture(static_cast<const engine::RenderTexture*>(nullptr));
  if (engine::RenderTargetPool::isBound())
    engine::RenderTargetPool::current().release(_resultTexture);
  _resultTexture = nullptr;
}
