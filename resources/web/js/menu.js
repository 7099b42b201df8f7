// The main menu of the pages' title band (jQuery).
// The main menu opens 150 ms after the pointer came onto it and closes 150 ms after it left; a
// quicker pass does nothing, as the timer is started anew on each enter and leave. The drop-down opens
// right under the link, so that the pointer goes from the link onto the menu without leaving them both;
// a menu already open stays as it is when the pointer comes onto it (sliding it down anew from nothing
// would take it away from under the pointer).
$(document).ready(function () {
  var timers = {};
  var open = {};
  function placeUnder(link, menu) {
    var box = menu && menu.parentNode;
    if (!box || link === menu || !/\bnavigation-down\b/.test(box.className)) return;
    var at = link.getBoundingClientRect();
    // The box stands in its positioned ancestor, or else in the page itself.
    var parent = box.offsetParent;
    var origin = parent && parent !== document.body ? parent.getBoundingClientRect() : { left: 0, top: 0 };
    var left = Math.min(at.left, document.documentElement.clientWidth - box.offsetWidth - 2);
    box.style.left = (Math.max(0, left) - origin.left) + "px";
    box.style.top = (at.bottom - origin.top) + "px";
  }
  $("[_t_nav]").hover(function () {
    var entered = this, menu = $(this).attr("_t_nav");
    clearTimeout(timers[menu + "_timer"]);
    timers[menu + "_timer"] = setTimeout(function () {
      $("[_t_nav]").each(function () {
        $(this)[this === entered ? "addClass" : "removeClass"]("nav-up-selected");
      });
      if (open[menu]) return;
      open[menu] = true;
      placeUnder(entered, document.getElementById(menu));
      $("#" + menu).stop().slideDown(200);
    }, 150);
  }, function () {
    var menu = $(this).attr("_t_nav");
    clearTimeout(timers[menu + "_timer"]);
    timers[menu + "_timer"] = setTimeout(function () {
      $("[_t_nav]").removeClass("nav-up-selected");
      open[menu] = false;
      $("#" + menu).stop().slideUp(200);
    }, 150);
  });
});
