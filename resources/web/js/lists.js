// The list pages' rows: a click marks row aa (0-based; the first row of the document is the table head)
// and remembers it for the start button, which starts at the marked row, or at the first.
var selitem = 0;
function clk(aa) {
  var rows = document.getElementsByTagName("tr");
  for (var i = 1; i < rows.length; i++)
    rows[i].style.backgroundColor = i == aa + 1 ? "#c4e8ff" : "#fff";
  selitem = aa;
}

// Enter in a list's search box searches, as the button beside it does: the box stands in no form that
// Enter could send.
document.addEventListener("keydown", function (event) {
  var box = event.target;
  if (event.keyCode != 13 || !box || box.className != "search_input")
    return;
  var button = box.parentNode.querySelector(".search_img img");
  if (!button)
    return;
  event.preventDefault();
  button.click();
});
