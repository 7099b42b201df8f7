/* JSChart: the pages' chart object, drawn with Chart.js (chart.umd.js beside this file, MIT licence,
 * see chart.umd.js.LICENSE.md). A page makes a chart for the element that holds it and a kind ('pie' or
 * 'line'), gives it its data and looks through the setters, and draws it last:
 *
 *     var chart = new JSChart('graph1', 'pie');
 *     chart.setDataArray([['', 3], ['', 7]]);
 *     chart.colorizePie(['#FF0000', '#008000']);
 *     chart.setSize(200, 300);
 *     chart.draw();
 *
 * A pie takes [label, value] pairs, a line [x, y] pairs (x becomes the category label). Setters the
 * drawing has no use for (tooltip texts, value fonts of a pie without values) are accepted and kept. */
(function () {
    'use strict';

    // Chart.js loads from beside this file, before the page's own scripts run.
    if (typeof window.Chart === 'undefined') {
        var self = document.currentScript ? document.currentScript.src : 'js/jscharts_mb.js';
        var library = self.replace(/[^\/]*$/, 'chart.umd.js');
        document.write('<script type="text/javascript" src="' + library + '"></' + 'script>');
    }

    function JSChart(containerId, kind) {
        this.containerId = containerId;
        this.kind = kind === 'line' ? 'line' : 'pie';
        this.data = [];
        this.colors = ['#00BAFD', '#FF0000', '#008000', '#FFA500', '#9D12FD'];
        this.title = '';
        this.titleColor = '#8E8E8E';
        this.titleFontSize = 12;
        this.textPaddingTop = 0;
        this.width = 400;
        this.height = 300;
        this.flagColor = '#000000';
        this.flagRadius = 3;
        this.axisNameX = '';
        this.axisNameY = '';
        this.axisColor = '#999999';
        this.axisValuesColor = '#666666';
        this.padding = { left: 0, right: 0, top: 0, bottom: 0 };
        this.valuesNumberY = 6;
        this.startY = null;
        this.endY = null;
        this.grid = true;
        this.lineColor = '#00BAFD';
        this.lineWidth = 2;
        this.tooltips = [];
        this.options = {};
    }

    // Keeps a value the drawing does not use, so that every page call is accepted.
    function keep(name) {
        return function (value) { this.options[name] = value; };
    }

    JSChart.prototype = {
        patchMbString: function () { /* texts arrive as the page's own strings */ },
        setDataArray: function (data) { this.data = data || []; },
        colorizePie: function (colors) { this.colors = colors; },
        setTitle: function (text) { this.title = text; },
        setTitleColor: function (color) { this.titleColor = color; },
        setTitleFontSize: function (size) { this.titleFontSize = size; },
        setTextPaddingTop: function (padding) { this.textPaddingTop = padding; },
        setSize: function (width, height) { this.width = width; this.height = height; },
        setFlagColor: function (color) { this.flagColor = color; },
        setFlagRadius: function (radius) { this.flagRadius = radius; },
        setAxisNameX: function (name) { this.axisNameX = name; },
        setAxisNameY: function (name) { this.axisNameY = name; },
        setAxisColor: function (color) { this.axisColor = color; },
        setAxisValuesColor: function (color) { this.axisValuesColor = color; },
        setAxisPaddingLeft: function (padding) { this.padding.left = padding; },
        setAxisPaddingRight: function (padding) { this.padding.right = padding; },
        setAxisPaddingTop: function (padding) { this.padding.top = padding; },
        setAxisPaddingBottom: function (padding) { this.padding.bottom = padding; },
        setAxisValuesNumberY: function (count) { this.valuesNumberY = count; },
        setAxisValuesNumberX: keep('valuesNumberX'),
        setIntervalStartY: function (value) { this.startY = value; },
        setIntervalEndY: function (value) { this.endY = value; },
        setGrid: function (on) { this.grid = !!on; },
        setLineColor: function (color) { this.lineColor = color; },
        setLineWidth: function (width) { this.lineWidth = width; },
        setTooltip: function (tip) { this.tooltips.push(tip); },
        setPieValuesDecimals: keep('pieValuesDecimals'),
        setPieUnitsFontSize: keep('pieUnitsFontSize'),
        setPieValuesFontSize: keep('pieValuesFontSize'),
        setPieValuesColor: keep('pieValuesColor'),
        setPieUnitsColor: keep('pieUnitsColor'),
        setPiePosition: keep('piePosition'),
        setPieRadius: keep('pieRadius'),
        setTooltipOpacity: keep('tooltipOpacity'),
        setTooltipBackground: keep('tooltipBackground'),
        setTooltipPosition: keep('tooltipPosition'),
        setTooltipOffset: keep('tooltipOffset'),

        draw: function () {
            var container = document.getElementById(this.containerId);
            if (!container || typeof window.Chart === 'undefined')
                return;
            container.innerHTML = '';
            var canvas = document.createElement('canvas');
            canvas.width = this.width;
            canvas.height = this.height;
            canvas.style.width = this.width + 'px';
            canvas.style.height = this.height + 'px';
            container.appendChild(canvas);
            this.chart = new window.Chart(canvas, this.kind === 'pie' ? this.pieConfig() : this.lineConfig());
        },

        titlePlugin: function () {
            return {
                display: !!this.title,
                text: this.title,
                color: this.titleColor,
                font: { size: this.titleFontSize },
                padding: { top: this.textPaddingTop, bottom: 6 }
            };
        },

        pieConfig: function () {
            var labels = [], values = [];
            for (var i = 0; i < this.data.length; i++) {
                labels.push(String(this.data[i][0]));
                values.push(Number(this.data[i][1]) || 0);
            }
            return {
                type: 'pie',
                data: {
                    labels: labels,
                    datasets: [{
                        data: values,
                        backgroundColor: this.colors.slice(0, values.length),
                        borderColor: this.flagColor,
                        borderWidth: 1
                    }]
                },
                options: {
                    responsive: false,
                    animation: false,
                    plugins: { legend: { display: false }, title: this.titlePlugin() }
                }
            };
        },

        lineConfig: function () {
            var labels = [], values = [], highest = 0;
            for (var i = 0; i < this.data.length; i++) {
                labels.push(String(this.data[i][0]));
                var y = Number(this.data[i][1]) || 0;
                values.push(y);
                highest = Math.max(highest, y);
            }
            var axisTitle = function (text, color) {
                return { display: !!text, text: text, color: color };
            };
            var y = {
                min: this.startY === null ? undefined : this.startY,
                // A value above the axis end widens the axis rather than leaving the chart.
                max: this.endY === null ? undefined : Math.max(this.endY, highest),
                ticks: { count: this.valuesNumberY, color: this.axisValuesColor },
                grid: { display: this.grid, color: this.axisColor },
                border: { color: this.axisColor },
                title: axisTitle(this.axisNameY, this.axisValuesColor)
            };
            return {
                type: 'line',
                data: {
                    labels: labels,
                    datasets: [{
                        data: values,
                        borderColor: this.lineColor,
                        borderWidth: this.lineWidth,
                        pointBackgroundColor: this.flagColor,
                        pointBorderColor: this.flagColor,
                        pointRadius: this.flagRadius,
                        fill: false,
                        tension: 0
                    }]
                },
                options: {
                    responsive: false,
                    animation: false,
                    layout: { padding: this.padding },
                    scales: {
                        x: {
                            ticks: { color: this.axisValuesColor },
                            grid: { display: this.grid, color: this.axisColor },
                            border: { color: this.axisColor },
                            title: axisTitle(this.axisNameX, this.axisValuesColor)
                        },
                        y: y
                    },
                    plugins: { legend: { display: false }, title: this.titlePlugin() }
                }
            };
        }
    };

    window.JSChart = JSChart;
})();
