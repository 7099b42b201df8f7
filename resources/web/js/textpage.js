// The text questions' pages: the answer key line follows the "默认显示" box, and the box's state goes to
// the program.
function onclickshowkey() {
  var box = document.getElementById("cb_autoshowkey");
  document.getElementById("tmkey").style.display = box && box.checked ? "block" : "none";
  window.external.updatedata();
}
function showkey() {
  document.getElementById("tmkey").style.display = "block";
}
