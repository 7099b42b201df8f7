// The main menu of the pages' title band (jQuery).
// The main menu opens 150 ms after the pointer came onto it and closes 150 ms after it left; a
// quicker pass does nothing, as the timer is started anew on each enter and leave.
$(document).ready(function () {
  var timers = {};
  $("[_t_nav]").hover(function () {
    var entered = this, menu = $(this).attr("_t_nav");
    clearTimeout(timers[menu + "_timer"]);
    timers[menu + "_timer"] = setTimeout(function () {
      $("[_t_nav]").each(function () {
        $(this)[this === entered ? "addClass" : "removeClass"]("nav-up-selected");
      });
      $("#" + menu).stop().slideDown(200);
    }, 150);
  }, function () {
    var menu = $(this).attr("_t_nav");
    clearTimeout(timers[menu + "_timer"]);
    timers[menu + "_timer"] = setTimeout(function () {
      $("[_t_nav]").removeClass("nav-up-selected");
      $("#" + menu).stop().slideUp(200);
    }, 150);
  });
});
