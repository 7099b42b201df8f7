// The image buttons' hover pictures, on every page of the main window.
var MM_swapped = [];
function MM_findObj(n, d) {
  d = d || document;
  var found = d.getElementById(n) || d.getElementsByName(n)[0] || null;
  var frames = d.defaultView ? d.defaultView.frames : [];
  for (var i = 0; !found && i < frames.length; i++) {
    try { found = MM_findObj(n, frames[i].document); } catch (e) { }
  }
  return found;
}
function MM_swapImage() {
  MM_swapped = [];
  for (var i = 0; i + 2 < arguments.length; i += 3) {
    var image = MM_findObj(arguments[i]);
    if (!image) continue;
    MM_swapped.push({ image: image, src: image.src });
    image.src = arguments[i + 2];
  }
}
function MM_swapImgRestore() {
  for (var i = 0; i < MM_swapped.length; i++) MM_swapped[i].image.src = MM_swapped[i].src;
  MM_swapped = [];
}
function MM_preloadImages() {
  document.MM_preloaded = document.MM_preloaded || [];
  for (var i = 0; i < arguments.length; i++) {
    var image = new Image();
    image.src = arguments[i];
    document.MM_preloaded.push(image);
  }
}
